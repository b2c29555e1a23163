/*
 * Follows each finger from its press to its lift and passes what it does to the listeners of the
 * objects it concerns. A touch that comes down on something adds a contact to `_contacts`; later
 * events of that finger update the contact and go on to Move or, at the end, Release, after which
 * it is erased. Hovering keeps no contact and finds its object anew each time. Listeners are
 * called through Notify alone, and any of them may destroy objects, so no step may assume that an
 * object outlives the call before it.
 */
#include "engine/ui/pointer/pointer_router.h"

#include "engine/base/log.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer/picking.h"

namespace engine {
namespace {

/// How far a finger may stray before it drags, in density-independent points.
constexpr float kDragThreshold = 8;

template <class Listener>
void Notify(const Ref<SceneObject>& object, void (Listener::*method)(const PointerEvent&), const PointerEvent& event) {
    // A listener may unload the scene that it is in.
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        // Looked up by index on each pass, since the call before may have changed the list.
        Component& component = object->Components()[i];
        auto* listener = Cast<Listener>(&component);
        if (listener && component.IsActiveAndEnabled()) Guarded([&] { (listener->*method)(event); });
    }
}

PointerEvent EventOn(const SceneObject& hit, const TouchEvent& touch) {
    return {touch.finger, touch.position, touch.delta, touch.position, Canvas::Of(hit)->ViewCamera()};
}

}  // namespace

void PointerRouter::RouteFrame() {
    for (const TouchEvent& touch : DeviceInput::TouchEvents()) Route(touch);
}

void PointerRouter::Route(const TouchEvent& touch) {
    if (touch.phase == TouchPhase::Hover) return Hover(touch);
    if (touch.phase == TouchPhase::Down) return Press(touch);
    // A finger that came down on nothing has no contact, so sliding onto a button later does not
    // press it.
    const auto contact = std::ranges::find(_contacts, touch.finger, [](const Contact& c) { return c.event.finger; });
    if (contact == _contacts.end()) return;

    contact->event.position = touch.position;
    contact->event.delta = touch.delta;
    contact->event.cancelled = touch.phase == TouchPhase::Cancel;
    if (!touch.Ends()) return Move(*contact);
    Release(*contact);
    _contacts.erase(contact);
}

void PointerRouter::Press(const TouchEvent& touch) {
    SceneObject* hit = UiPicking::ObjectAt(touch.position);
    if (!hit) return;
    // Kept even when neither object is found; notifying a null object does nothing.
    const Contact& contact = _contacts.emplace_back(
        Contact{EventOn(*hit, touch), NearestListening<IPointerListener>(hit), NearestListening<IDragListener>(hit)});
    Notify(contact.pressed, &IPointerListener::OnPress, contact.event);
}

void PointerRouter::Hover(const TouchEvent& touch) {
    SceneObject* hit = UiPicking::ObjectAt(touch.position);
    if (hit) Notify(NearestListening<IPointerListener>(hit), &IPointerListener::OnPointerMoved, EventOn(*hit, touch));
}

void PointerRouter::Move(Contact& contact) {
    const float travel = glm::distance(contact.event.position, contact.event.pressPosition);
    // Travel is the straight distance from the press, not the path's length. At 3 pixels per point
    // a drag starts beyond 24 pixels.
    if (contact.draggable && !contact.isDragging && travel > kDragThreshold * Screen::PixelsPerPoint()) {
        StartDrag(contact);
    }
    // Comes after StartDrag, which clears `pressed` if the press was cancelled, so a cancelled
    // press hears of no more movement.
    Notify(contact.pressed, &IPointerListener::OnPointerMoved, contact.event);
    if (contact.isDragging) Notify(contact.draggable, &IDragListener::OnDragged, contact.event);
}

void PointerRouter::StartDrag(Contact& contact) {
    contact.isDragging = true;
    if (contact.pressed != contact.draggable) {
        PointerEvent cancellation = contact.event;
        cancellation.cancelled = true;
        // Cleared before the call, so Release cannot send a second OnRelease.
        Notify(std::exchange(contact.pressed, nullptr), &IPointerListener::OnRelease, cancellation);
    }
    Notify(contact.draggable, &IDragListener::OnDragStarted, contact.event);
}

void PointerRouter::Release(const Contact& contact) {
    const PointerEvent& event = contact.event;
    // Decided before OnRelease, which may change what lies under the finger. Without the test of
    // `pressed`, null would match null over an object with no listeners.
    const bool isTap = contact.pressed && !event.cancelled && !contact.isDragging &&
                       contact.pressed == NearestListening<IPointerListener>(UiPicking::ObjectAt(event.position));
    Notify(contact.pressed, &IPointerListener::OnRelease, event);
    if (isTap) Notify(contact.pressed, &IPointerListener::OnTap, event);
    if (contact.isDragging) Notify(contact.draggable, &IDragListener::OnDragEnded, event);
}

}  // namespace engine

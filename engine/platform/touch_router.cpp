/*
 * Gives every finger one receiver for its whole touch. `Route` is the way in: a down event makes
 * `Begin` pick the overlay under it, or the game when there is none, and later events follow that
 * choice wherever the finger moves. What goes to the game gathers in `_events` until `BeginFrame`
 * clears it, and one of the game's fingers also drives `_primary`.
 */
#include "engine/platform/touch_router.h"

#include <algorithm>

#include "engine/base/log.h"

namespace engine {

void TouchRouter::AddOverlay(ITouchOverlay& overlay, int order) {
    // Adding an overlay again moves it instead of listing it twice, and entries whose target is
    // gone are dropped on the way.
    std::erase_if(_overlays, [&](const Overlay& other) { return !other.target || other.target == &overlay; });
    // The list runs from the highest order down, with the newest first among equals: a new 3 put
    // into 5, 3, 1 goes right after the 5, so `OverlayAt` asks it before the older 3.
    const auto lower = std::ranges::find_if(_overlays, [&](const Overlay& other) { return other.order <= order; });
    _overlays.insert(lower, {overlay, order});
}

ITouchOverlay* TouchRouter::OverlayAt(Vec2 position) const {
    for (const Overlay& overlay : _overlays) {
        if (overlay.target && overlay.target->Covers(position)) return overlay.target.Get();
    }
    return nullptr;
}

void TouchRouter::BeginFrame() {
    _events.clear();
    _primary.wentDown = _primary.wentUp = false;
    // Fingers still held from the last frame count from the start; `Begin` can only raise the
    // number.
    _mostFingers = static_cast<int>(_fingers.size());
}

void TouchRouter::Route(TouchEvent event) {
    const auto found = std::ranges::find(_fingers, event.finger, &Finger::number);
    if (found == _fingers.end()) {
        if (event.phase == TouchPhase::Down) Begin(event);
        if (event.phase == TouchPhase::Hover) Hover(event);
        return;
    }
    if (event.phase == TouchPhase::Down) return;
    // The button was let go where the window could not hear it.
    if (event.phase == TouchPhase::Hover) event.phase = TouchPhase::Cancel;

    event.delta = event.position - found->position;
    found->position = event.position;
    // A copy, because the erase makes `found` invalid. The finger leaves the list before its last
    // event is sent, so an overlay that calls `CancelAll` from its handler does not end it twice.
    const Finger finger = *found;
    if (event.Ends()) _fingers.erase(found);
    Send(finger, event);
}

void TouchRouter::RouteWheel(Vec2 position, float notches) {
    if (ITouchOverlay* overlay = OverlayAt(position)) Guarded([&] { overlay->OnWheel(position, notches); });
}

void TouchRouter::CancelAll() {
    while (!_fingers.empty()) Route({TouchPhase::Cancel, _fingers.front().number, _fingers.front().position});
}

void TouchRouter::Begin(const TouchEvent& event) {
    ITouchOverlay* overlay = OverlayAt(event.position);
    const Finger finger{event.finger, event.position, overlay != nullptr, overlay};
    _fingers.push_back(finger);
    _mostFingers = std::max(_mostFingers, static_cast<int>(_fingers.size()));
    Send(finger, event);
}

void TouchRouter::Hover(TouchEvent event) {
    // The pointer hovers for the game only while no finger holds `_primary` and no overlay lies
    // under it.
    if (_primary.finger || OverlayAt(event.position)) return;
    event.delta = event.position - _primary.position;
    _primary.position = event.position;
    _events.push_back(event);
}

void TouchRouter::Send(const Finger& finger, const TouchEvent& event) {
    if (!finger.claimed) {
        SendToGame(event);
    } else if (finger.overlay) {
        Guarded([&] { finger.overlay->OnTouch(event); });
    }
}

void TouchRouter::SendToGame(const TouchEvent& event) {
    _events.push_back(event);
    if (event.phase == TouchPhase::Down && !_primary.finger) {
        _primary.finger = event.finger;
        _primary.wentDown = true;
    }
    // Further fingers reach the game through `_events` alone. When the primary finger lifts, one
    // that is already down does not take its place; the next down event does.
    if (_primary.finger != event.finger) return;
    _primary.position = event.position;
    if (event.Ends()) {
        _primary.finger.reset();
        // A tap within one frame leaves both `wentDown` and `wentUp` set, with `finger` empty.
        _primary.wentUp = true;
    }
}

}  // namespace engine

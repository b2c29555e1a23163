/*
 * Compares two lists of touches and tells the listeners on both sides what ended, began or went
 * on. One walk over the earlier list reports the ends, then a second over the present list reports
 * begins and stays, so ends are heard first. Each walk moves only forwards through the other list,
 * which is why both must be sorted by key.
 */
#include "engine/physics/world/touch_notifications.h"

#include "engine/physics/colliders/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world/listeners.h"

namespace engine {
namespace {

using simulation::Touch;

// The contact and trigger methods for one moment of a touch. TellContact recognises `kEnd` by its
// address, so a phase has to be passed on by reference and not copied.
struct Phase {
    void (IContactListener::*onContact)(const Collision&);
    void (ITriggerListener::*onTrigger)(Collider&);
};

constexpr Phase kBegin{&IContactListener::OnContactBegin, &ITriggerListener::OnTriggerBegin};
constexpr Phase kStay{&IContactListener::OnContactStay, &ITriggerListener::OnTriggerStay};
constexpr Phase kEnd{&IContactListener::OnContactEnd, &ITriggerListener::OnTriggerEnd};

/// A listener may destroy either collider, or its object, which ends what is said of the touch.
bool IsWhole(const Touch& touch) {
    return touch.a && touch.b;
}

/// Tells the listeners on `own`'s object and then those on its body's, while both colliders last.
template <class Listener, class Action>
void TellColliderAndBody(const Touch& touch, const Ref<Collider>& own, const Action& tell) {
    const auto tellWhileWhole = [&](Listener& listener) {
        if (IsWhole(touch)) tell(listener);
    };
    if (!IsWhole(touch)) return;
    // Looked up before any listener runs, because one may destroy `own`.
    const Ref<Rigidbody> body = own->AttachedBody();
    TellListeners<Listener>(own->Node(), tellWhileWhole);
    // A body on the collider's own object is skipped, as its listeners were told by the line
    // before.
    if (body && IsWhole(touch) && &body->Node() != &own->Node()) TellListeners<Listener>(body->Node(), tellWhileWhole);
}

void TellOverlap(const Touch& touch, const Phase& phase) {
    TellColliderAndBody<ITriggerListener>(touch, touch.a,
                                          [&](auto& listener) { (listener.*phase.onTrigger)(*touch.b); });
    TellColliderAndBody<ITriggerListener>(touch, touch.b,
                                          [&](auto& listener) { (listener.*phase.onTrigger)(*touch.a); });
}

void TellContact(const Touch& touch, const Phase& phase) {
    // A copy, because the normals are reversed below for the second side.
    auto points = touch.contacts;
    // The end of a touch is reported without contact points.
    const auto contacts = std::span(points).first(&phase == &kEnd ? 0 : touch.contactCount);
    const auto tell = [&](const Ref<Collider>& own, const Ref<Collider>& other, const Vec3& relativeVelocity) {
        TellColliderAndBody<IContactListener>(touch, own, [&](auto& listener) {
            (listener.*phase.onContact)({*own, *other, relativeVelocity, contacts});
        });
    };
    tell(touch.a, touch.b, touch.relativeVelocity);
    // The other side feels the touch mirrored: a normal of (0, 1, 0) for `a` becomes (0, -1, 0)
    // for `b`, and the relative velocity changes sign as well.
    for (ContactPoint& contact : contacts) contact.normal = -contact.normal;
    tell(touch.b, touch.a, -touch.relativeVelocity);
}

void Tell(const Touch& touch, const Phase& phase) {
    if (IsWhole(touch)) touch.isTrigger ? TellOverlap(touch, phase) : TellContact(touch, phase);
}

/// Drops the touches before `touch` from `others`, and says whether it is among the rest.
bool SeekIn(std::span<const Touch>& others, const Touch& touch) {
    while (!others.empty() && others.front().key < touch.key) others = others.subspan(1);
    // The same pair with its trigger switch changed does not match, so it is reported as one touch
    // ending and another beginning.
    return !others.empty() && others.front().key == touch.key && others.front().isTrigger == touch.isTrigger;
}

bool IsRunning(const Ref<Collider>& collider) {
    return collider && collider->IsActiveAndEnabled();
}

// An overlap that is over while either collider is disabled gets no end call; a contact still
// does.
bool IsSwitchedOffOverlap(const Touch& touch) {
    return touch.isTrigger && touch.a && touch.b && !(touch.a->IsEnabled() && touch.b->IsEnabled());
}

}  // namespace

void NotifyTouches(std::span<const Touch> earlier, std::span<const Touch> present) {
    // The first walk uses up this copy, since the second needs `present` whole; `earlier` may be
    // used up in the second. With earlier keys 2 and 5 and present keys 5 and 9, 2 ends, 9 begins
    // and 5 stays.
    std::span<const Touch> remaining = present;
    for (const Touch& touch : earlier) {
        if (!SeekIn(remaining, touch) && !IsSwitchedOffOverlap(touch)) Tell(touch, kEnd);
    }
    for (const Touch& touch : present) {
        if (!SeekIn(earlier, touch)) {
            Tell(touch, kBegin);
        } else if (!touch.isResting && IsRunning(touch.a) && IsRunning(touch.b)) {
            // A touch at rest, or with a collider that has stopped running, goes on without a
            // call.
            Tell(touch, kStay);
        }
    }
}

}  // namespace engine

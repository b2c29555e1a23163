#include "engine/physics/world/touch_notifications.h"

#include "engine/physics/colliders/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world/listeners.h"

namespace engine {
namespace {

using simulation::Touch;

struct Phase {
    void (IContactListener::*onContact)(const Collision&);
    void (ITriggerListener::*onTrigger)(Collider&);
};

constexpr Phase kBegin{&IContactListener::OnContactBegin, &ITriggerListener::OnTriggerBegin};
constexpr Phase kStay{&IContactListener::OnContactStay, &ITriggerListener::OnTriggerStay};
constexpr Phase kEnd{&IContactListener::OnContactEnd, &ITriggerListener::OnTriggerEnd};

template <class Listener, class Action>
void TellColliderAndBody(Collider& collider, const Action& tell) {
    const Rigidbody* body = collider.AttachedBody();
    TellListeners<Listener>(collider.Node(), tell);
    if (body && &body->Node() != &collider.Node()) TellListeners<Listener>(body->Node(), tell);
}

void TellOverlap(const Touch& touch, const Phase& phase) {
    TellColliderAndBody<ITriggerListener>(*touch.a, [&](auto& listener) { (listener.*phase.onTrigger)(*touch.b); });
    TellColliderAndBody<ITriggerListener>(*touch.b, [&](auto& listener) { (listener.*phase.onTrigger)(*touch.a); });
}

void TellContact(const Touch& touch, const Phase& phase) {
    auto points = touch.contacts;
    const auto contacts = std::span(points).first(&phase == &kEnd ? 0 : touch.contactCount);
    const auto tell = [&](const Collision& collision) {
        TellColliderAndBody<IContactListener>(collision.own,
                                              [&](auto& listener) { (listener.*phase.onContact)(collision); });
    };
    tell({*touch.a, *touch.b, touch.relativeVelocity, contacts});
    for (ContactPoint& contact : contacts) contact.normal = -contact.normal;
    tell({*touch.b, *touch.a, -touch.relativeVelocity, contacts});
}

void Tell(const Touch& touch, const Phase& phase) {
    if (touch.a && touch.b) touch.isTrigger ? TellOverlap(touch, phase) : TellContact(touch, phase);
}

/// Drops the touches before `touch` from `others`, and says whether it is among the rest.
bool SeekIn(std::span<const Touch>& others, const Touch& touch) {
    while (!others.empty() && others.front().key < touch.key) others = others.subspan(1);
    return !others.empty() && others.front().key == touch.key && others.front().isTrigger == touch.isTrigger;
}

bool IsRunning(const Ref<Collider>& collider) {
    return collider && collider->IsActiveAndEnabled();
}

bool IsSwitchedOffOverlap(const Touch& touch) {
    return touch.isTrigger && touch.a && touch.b && !(touch.a->IsEnabled() && touch.b->IsEnabled());
}

}  // namespace

void NotifyTouches(std::span<const Touch> earlier, std::span<const Touch> present) {
    std::span<const Touch> remaining = present;
    for (const Touch& touch : earlier) {
        if (!SeekIn(remaining, touch) && !IsSwitchedOffOverlap(touch)) Tell(touch, kEnd);
    }
    for (const Touch& touch : present) {
        if (!SeekIn(earlier, touch)) {
            Tell(touch, kBegin);
        } else if (!touch.isResting && IsRunning(touch.a) && IsRunning(touch.b)) {
            Tell(touch, kStay);
        }
    }
}

}  // namespace engine

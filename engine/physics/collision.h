#pragma once

#include <span>

#include "engine/base/math/vector.h"

namespace engine {

class Collider;
class Rigidbody;

struct ContactPoint {
    /// In world space.
    Vec3 point;
    /// Points away from the other collider: up, for something that stands on a floor.
    Vec3 normal;
    /// Negative where the two overlap.
    float separation = 0;
};

/// Two solid colliders that touch, as one side sees it. Good only during the notification.
struct Collision {
    Collider& own;
    Collider& other;
    /// The other side's velocity less this side's, as it was before the impact.
    Vec3 relativeVelocity;
    /// The deepest first. Never empty, except when the contact ends.
    std::span<const ContactPoint> contacts;
};

/// A component that implements this hears of the contacts of the colliders on its object and, on the object of a
/// body, of all the body's colliders. Each pair of colliders is told of separately, after the step; all ends come
/// first. A disabled component hears nothing. A contact also ends when a collider is switched off or deactivated,
/// but nothing is said about a collider that has been destroyed.
class IContactListener {
public:
    virtual void OnContactBegin(const Collision&) {}
    /// At every later step of the contact, unless both sides are asleep.
    virtual void OnContactStay(const Collision&) {}
    virtual void OnContactEnd(const Collision&) {}

protected:
    ~IContactListener() = default;
};

/// As `IContactListener`, for overlaps in which either collider is a trigger. One of the two needs a body, which may
/// be kinematic. Deactivating a collider's object ends its overlaps, but merely switching a collider off is not
/// leaving, and nothing is said.
class ITriggerListener {
public:
    virtual void OnTriggerBegin(Collider& /*other*/) {}
    /// At every later step of the overlap in which either side moved.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerEnd(Collider& /*other*/) {}

protected:
    ~ITriggerListener() = default;
};

}  // namespace engine

#pragma once

#include <optional>
#include <vector>

#include "engine/base/math/bounds.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation/body.h"

namespace engine {

class ColliderLink;

/// Keeps a `Rigidbody`, its object and its simulated body in agreement. It remembers the pose that it last saw on the
/// object, so any other pose found there was put there by someone else.
class BodyLink {
public:
    explicit BodyLink(Rigidbody& owner) : _owner(owner) {}
    static BodyLink& Of(Rigidbody& body) { return *body._link; }

    Rigidbody& Owner() const { return _owner; }
    simulation::Body& Simulated() { return _body; }

    /// Takes the object's pose whatever it is, and forgets moves that were asked for.
    void Reset();
    /// Passes changed settings, and a pose that someone else set, on to the simulated body.
    void Sync();
    /// Also brings the mass up to date with the colliders.
    void SyncWithColliders();
    /// Has the colliders on and below the object look for their body again.
    void ReassignColliders();
    /// None without solid colliders.
    std::optional<Bounds> ColliderBounds();

    void MoveTo(const Vec3& position) { _wantedPosition = position; }
    void TurnTo(const Quat& rotation) { _wantedRotation = rotation; }
    void BeginStep();
    void EndStep() { _isMoving |= _body.IsAwake(); }

    /// Whether the simulation, and not the hierarchy, says where the object is.
    bool PlacesObject() const { return _isMoving || _body.IsDynamic(); }
    /// Puts the object `blend` of the way through the last step. Bodies above it must have been shown first.
    void Show(float blend);

    uint32_t serial = 0;
    /// How many objects are above its own, as of the last time that the world sorted its bodies.
    int depth = 0;
    std::vector<ColliderLink*> colliders;

private:
    void ApplySettings();
    void ReadPose();

    Rigidbody& _owner;
    uint32_t _poseVersion = 0;
    bool _isMoving = false;
    Pose _shown;
    Pose _beforeStep;
    std::optional<Vec3> _wantedPosition;
    std::optional<Quat> _wantedRotation;
    simulation::Body _body;
};

/// Equal but for the rounding that a hierarchy adds.
bool IsSameScale(const Vec3& a, const Vec3& b);

}  // namespace engine

#pragma once

#include <optional>

#include "engine/physics/colliders/collider.h"
#include "engine/physics/simulation/shape.h"

namespace engine {

class BodyLink;

/// Keeps a `Collider`, its object and its simulated shape in agreement, working only when the object's pose changed.
class ColliderLink {
public:
    /// Where the solid is in the world.
    struct Placement {
        Pose pose;
        Bounds bounds;
    };

    explicit ColliderLink(Collider& owner);
    static ColliderLink& Of(Collider& collider);

    Collider& Owner() const { return _owner; }
    simulation::Shape& Simulated() { return _shape; }

    /// Joins the nearest body, or leaves its body when the collider is not running.
    void FindBody();
    /// The trigger switch, the material and the layer.
    void ApplySettings();
    void ForgetShape();
    /// Passes a changed size or place on to the simulated shape. Its body must have been synced first.
    void Sync();

    /// By the object's present pose, which between steps is not the simulation's.
    const Placement& Shown() {
        if (_shownVersion != _object.PoseVersion()) UpdateShown();
        return _shown;
    }

private:
    void UpdateSolid();
    void UpdateShown();
    Pose WorldPose() const;
    Pose PoseInBody() const;

    Collider& _owner;
    const SceneObject& _object;
    std::optional<uint32_t> _shownVersion;
    std::optional<uint32_t> _syncedVersion;
    Placement _shown;
    BodyLink* _body = nullptr;
    /// What the solid was made for; none when it has to be made again.
    std::optional<Vec3> _scale;
    simulation::Shape _shape;
};

}  // namespace engine

#pragma once

#include <vector>

#include "engine/animation/humanoid_bone.h"
#include "engine/physics/colliders/collider.h"
#include "engine/physics/joints/configurable_joint.h"
#include "game/game.h"

namespace game {

/// One bone of a rig, and what was on its object when the record was made.
struct Bone {
    Bone() = default;
    /// With the colliders on the object itself.
    Bone(SceneObject& node, HumanoidBone boneType);
    Bone(SceneObject& node, HumanoidBone boneType, std::vector<Ref<Collider>> colliders);

    /// Round the bone's origin and the colliders that it carries, in world space.
    Bounds GetBounds() const;
    /// Whether one of `Colliders` is still on the bone: what is worn on it may have come off since the record was
    /// made.
    bool Carries(const Ref<Collider>& collider) const;
    /// The same bone with the colliders of the objects below it too.
    Bone WithChildColliders() const;

    Ref<SceneObject> Node;
    HumanoidBone BoneType = HumanoidBone::Hips;
    std::vector<Ref<Collider>> Colliders;
    /// Either may be none.
    Ref<ConfigurableJoint> Joint;
    Ref<Rigidbody> Body;
    /// The local rotation at rest.
    Quat InitialRotation;
};

}  // namespace game

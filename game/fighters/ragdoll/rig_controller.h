#pragma once

#include <array>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/base/collections/pooled.h"
#include "game/fighters/ragdoll/bone_component.h"
#include "game/fighters/ragdoll/rig_dismembering_config.h"
#include "game/fighters/ragdoll/rig_drive_config.h"

namespace game {

/// The bones of one copy of a character's skeleton, found through the animator on or below its object. A bone that
/// breaks off leaves the rig for good, and goes below the scene object "dead_limbs".
class RigController : public Component {
public:
    struct AnimatorSettings {
        static void Describe(TypeBuilder<AnimatorSettings>& type);

        bool Enabled = false;
        bool ApplyRootMotion = false;
        AnimatorCulling CullingMode = AnimatorCulling::None;
    };

    struct Settings {
        static void Describe(TypeBuilder<Settings>& type);

        bool AttachBoneComponents = false;
        /// Bones whose joints `PhysicsMimic` leaves alone.
        std::vector<HumanoidBone> PhysicsMimicingIgnoreList;
        RigController::AnimatorSettings AnimatorSettings;
    };

    static void Describe(TypeBuilder<RigController>& type);

    /// The controller on `rigRoot`, added if need be, with its bones found afresh.
    static RigController& CreateOrGet(SceneObject& rigRoot, const Settings& settings);

    Animator& GetAnimator() const { return *_animator; }
    /// In the order of `HumanoidBone`.
    const std::vector<Bone>& Bones() const { return _bones; }
    /// An empty record when the rig has no hips.
    const Bone& Hips() const { return _hips; }
    PooledList<Rigidbody*> Bodies() const;
    /// Each once, and only while its bone carries it.
    PooledList<Collider*> Colliders() const;
    const OrderedSet<Ref<BoneComponent>>& ActiveBoneComponents() const { return _activeBoneComponents; }
    /// Null for a bone that the rig lacks or has lost. Good until the next bone breaks off.
    const Bone* TryGetBone(HumanoidBone boneType) const;
    /// Finds those that have broken off too.
    BoneComponent* TryGetBoneComponent(HumanoidBone boneType) const;

    /// Whether a bone has rested on something since the last contact of any bone ended.
    bool HasCollision() const { return _hasCollision; }
    /// Round the hips and the bones that have a component, where they are now.
    engine::Bounds Bounds() const;
    /// The middle of the top of `Bounds`.
    Vec3 Top() const;

    void SetJointDrives(const RigDriveConfig& config);
    void SetDismemberingConfig(const RigDismemberingConfig& config);
    /// Drives the joints towards the other rig's pose.
    void PhysicsMimic(const RigController& animationRig, const RigDriveConfig& config);
    /// Takes the other rig's pose at once; with `skipPhysicsBones`, only for the bones without a joint.
    void Mimic(const RigController& animationRig, bool skipPhysicsBones);
    /// Goes to where the other rig's root is.
    void SyncToPhysics(const RigController& physicsRig);

    /// For debugging: destroys the joint of a random bone other than the hips and the head.
    void DestroyRandomJoint();

    /// For each bone that leaves, with the load that broke its joint; infinite for those that hang on it.
    CallbackList<BoneComponent&, float> BoneBreaked;

private:
    void Init();
    void AddBone(SceneObject& node, HumanoidBone boneType);
    void IndexBones();
    void OnBoneBreaked(BoneComponent& component, float force);
    void OnCollisionStay(BoneComponent& component, const Collision& collision);
    void OnCollisionExit(BoneComponent& component, const Collision& collision);
    SceneObject& DeadLimbs() const;

    static inline RunScoped<Ref<SceneObject>> sDeadLimbs;

    Settings _settings;
    Ref<Animator> _animator;
    std::vector<Bone> _bones;
    /// By `HumanoidBone`: the place in `_bones`, or -1.
    std::array<int8_t, kHumanoidBoneCount> _boneIndices{};
    Bone _hips;
    OrderedSet<HumanoidBone> _mimicingIgnoreSet;
    OrderedSet<Ref<BoneComponent>> _activeBoneComponents;
    OrderedMap<HumanoidBone, Ref<BoneComponent>> _boneToComponents;
    bool _hasCollision = false;
};

}  // namespace game

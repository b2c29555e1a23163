#pragma once

#include "engine/physics/joints/fixed_joint.h"
#include "framework/core/pools/assets/pool_object_reference.h"
#include "game/fighters/character/character_module.h"
#include "game/fighters/ragdoll/feets_friction_adapter.h"
#include "game/fighters/ragdoll/rig_controller.h"
#include "game/fighters/ragdoll/solver_settings.h"

namespace game {

/// A body made of two copies of one skeleton. The animator plays on an unseen, pooled one; the one that is drawn is
/// bodies and joints, driven towards that pose and held upright by the hips while it stands on something.
class ActiveRagdoll : public CharacterModule {
public:
    static void Describe(TypeBuilder<ActiveRagdoll>& type);

    /// Both exist from `OnCreate` on.
    RigController& AnimationRig() const { return *_animationRig; }
    RigController& PhysicsRig() const { return *_physicsRig; }

    bool Grounded() const { return _grounded; }
    bool BalanceEnabled() const { return _balanceEnabled; }
    void SetBalanceEnabled(bool enabled) { _balanceEnabled = enabled; }
    /// The facing that the balance aims at. Only the yaw of what is set remains.
    const Quat& TargetRotation() const { return _targetRotation; }
    void SetTargetRotation(const Quat& rotation);
    /// While off, the bones are kinematic and copy the animation. Switching it on pins the character's root to the
    /// hips, until `ReleaseHips`.
    bool PhysicsEnabled() const { return _physicsEnabled; }
    void SetPhysicsEnabled(bool enabled);
    /// Lets the body drop free of the character's root for good, as at a death: a later switch of mode pins nothing.
    void ReleaseHips();
    /// While off, the body is limp.
    bool AlignToAnimations() const { return _isActive; }
    void SetAlignToAnimations(bool align);

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;
    void OnDestroy() override;

protected:
    void Init() override;

private:
    void IgnoreOwnColliders() const;
    void ScaleStrength(float scale);
    void RestoreReferencePose() const;
    void Unpin();

    SolverSettings _solverSettings;
    PoolObjectReference<Animator> _animationRigPool;
    RigController::Settings _animationRigSettings;
    RigController::Settings _physicsRigSettings;
    FeetsFrictionAdapter::Settings _feetsFrictionAdapterSettings;
    Ref<SceneObject> _physicsRigRoot;
    RigDriveConfig _rigDriveSettings = RigDriveConfig::Default();
    /// What the bones without a joint go back to when the mode changes.
    Ref<AnimationClip> _referencePose;
    float _referencePoseTime = 1;
    JointDriveConfig _groundedBalanceDrive = JointDriveConfig::Default();

    Ref<SceneObject> _animationRigRoot;
    Ref<RigController> _animationRig;
    Ref<RigController> _physicsRig;
    Ref<ConfigurableJoint> _physicsHips;
    Ref<FixedJoint> _fixedHipsJoint;
    Quat _hipsInitialTargetRotation;
    Quat _targetRotation;
    bool _isActive = true;
    bool _physicsEnabled = true;
    bool _balanceEnabled = true;
    bool _grounded = false;
    bool _hipsReleased = false;
};

}  // namespace game

/*
 * Drives a jointed body after an animated skeleton. `OnCreate` takes the animation skeleton from a
 * pool and obtains both rig controllers, and `Init` readies the bodies and scales their strength.
 * After that `_isActive` and `_physicsEnabled` pick the path: with both on, `OnPhysicsStep` drives
 * the joints towards the animated pose; with physics off, `OnLateFrame` copies the pose onto the
 * bones; with `_isActive` off, neither happens. A change of either flag goes through the reference
 * pose, and `OnDestroy` gives the skeleton back.
 */
#include "game/fighters/ragdoll/active_ragdoll.h"

#include "engine/physics/physics.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/destroy.h"
#include "framework/core/extensions/configurable_joint_ext.h"

namespace game {
namespace {

const RegisterTypes<ActiveRagdoll> kTypes;

void SetLayerOfActive(SceneObject& object, Layer layer) {
    object.SetLayer(layer);
    for (SceneObject& child : object.Children()) {
        if (child.IsActiveSelf()) SetLayerOfActive(child, layer);
    }
}

}  // namespace

void ActiveRagdoll::Describe(TypeBuilder<ActiveRagdoll>& type) {
    type.ExecutionOrder(-200);
    type.Field("_solverSettings", &ActiveRagdoll::_solverSettings);
    type.Field("_animationRigPool", &ActiveRagdoll::_animationRigPool);
    type.Field("_animationRigSettings", &ActiveRagdoll::_animationRigSettings);
    type.Field("_physicsRigSettings", &ActiveRagdoll::_physicsRigSettings);
    type.Field("_feetsFrictionAdapterSettings", &ActiveRagdoll::_feetsFrictionAdapterSettings);
    type.Field("_physicsRigRoot", &ActiveRagdoll::_physicsRigRoot);
    type.Field("_rigDriveSettings", &ActiveRagdoll::_rigDriveSettings);
    type.Field("_referencePose", &ActiveRagdoll::_referencePose);
    type.Field("_referencePoseTime", &ActiveRagdoll::_referencePoseTime);
    type.Field("_groundedBalanceDrive", &ActiveRagdoll::_groundedBalanceDrive);
}

void ActiveRagdoll::OnCreate() {
    _animationRigRoot = _animationRigPool.Get()->Node();
    _animationRig = RigController::CreateOrGet(*_animationRigRoot, _animationRigSettings);
    _physicsRig = RigController::CreateOrGet(*_physicsRigRoot, _physicsRigSettings);
    FeetsFrictionAdapter::CreateOrGet(*_animationRigRoot, *_physicsRig, _feetsFrictionAdapterSettings);

    SetLayerOfActive(*_animationRigRoot, Node().GetLayer());
    SetLayerOfActive(*_physicsRigRoot, Node().GetLayer());
    for (Renderer* renderer : _animationRigRoot->GetComponentsInChildren<Renderer>()) renderer->Node().SetActive(false);
}

void ActiveRagdoll::OnDestroy() {
    // Clearing the reference first makes a second call do nothing, and a rig that was never taken
    // isn't released.
    if (const Ref<SceneObject> rig = std::exchange(_animationRigRoot, nullptr))
        _animationRigPool.Release(rig->RequireComponent<Animator>());
}

void ActiveRagdoll::Init() {
    // Has to be read before the hips move, because `SetTargetRotation` hands it to the joint along
    // with every later target.
    _hipsInitialTargetRotation = _physicsRig->Hips().Node->Rotation();
    for (Rigidbody* body : _animationRig->Bodies()) _solverSettings.Apply(*body);
    for (Rigidbody* body : _physicsRig->Bodies()) _solverSettings.Apply(*body);
    IgnoreOwnColliders();

    _physicsHips = _physicsRig->Hips().Joint;
    if (!_physicsHips)
        throw Failure("Add a ConfigurableJoint to the physics hips of {} so that it can balance", Name());
    ScaleStrength(Node().WorldScale().x);
}

void ActiveRagdoll::IgnoreOwnColliders() const {
    const PooledList<Collider*> colliders = _physicsRig->Colliders();
    for (size_t a = 0; a < colliders.size(); ++a) {
        // With `b` below `a` each pair comes up once: three colliders give (1,0), (2,0) and (2,1).
        for (size_t b = 0; b < a; ++b) Physics::IgnoreCollision(*colliders[a], *colliders[b]);
    }
}

// Masses and the balance drive are multiplied in place, so a second call would compound: at scale
// 2 a mass of 3 becomes 6, then 12. The rig drive's multiplier is overwritten instead.
void ActiveRagdoll::ScaleStrength(float scale) {
    for (Rigidbody* body : _physicsRig->Bodies()) body->SetMass(body->Mass() * scale);
    _rigDriveSettings.multiplier = scale;
    _groundedBalanceDrive = _groundedBalanceDrive * scale;
}

void ActiveRagdoll::OnPhysicsStep() {
    if (!_physicsHips) return;
    // The contact found here decides the balance drive in the same step; in the air, or with
    // balance off, a zero drive stops holding the hips up.
    _grounded = _physicsRig->HasCollision();
    (_grounded && _balanceEnabled ? _groundedBalanceDrive : JointDriveConfig::Zero()).Apply(*_physicsHips);
    if (_isActive && _physicsEnabled) _physicsRig->PhysicsMimic(*_animationRig, _rigDriveSettings);
    _animationRig->SyncToPhysics(*_physicsRig);
}

void ActiveRagdoll::OnLateFrame() {
    if (_isActive && !_physicsEnabled) _physicsRig->Mimic(*_animationRig, false);
}

void ActiveRagdoll::SetTargetRotation(const Quat& rotation) {
    // Dropping pitch and roll keeps the hips upright even when the target stands higher or lower.
    _targetRotation = AngleAxis(ToEuler(rotation).y, kUp);
    ConfigurableJointExt::SetTargetRotation(*_physicsHips, _targetRotation, _hipsInitialTargetRotation);
}

void ActiveRagdoll::SetPhysicsEnabled(bool enabled) {
    if (std::exchange(_physicsEnabled, enabled) == enabled) return;
    for (Rigidbody* body : _physicsRig->Bodies()) body->SetKinematic(!enabled);
    if (!enabled) {
        Unpin();
    } else if (!_hipsReleased) {
        // Physics starts out enabled, so the first pin appears only after a switch off and on
        // again.
        _fixedHipsJoint = Node().AddComponent<FixedJoint>();
        _fixedHipsJoint->SetConnectedBody(_physicsRig->Hips().Body.Get());
    }
    RestoreReferencePose();
}

void ActiveRagdoll::ReleaseHips() {
    _hipsReleased = true;
    Unpin();
}

// At once, so that there are never two pins on the root.
void ActiveRagdoll::Unpin() {
    if (const Ref<FixedJoint> pin = std::exchange(_fixedHipsJoint, nullptr)) DestroyNow(*pin);
}

void ActiveRagdoll::SetAlignToAnimations(bool align) {
    if (std::exchange(_isActive, align) == align) return;
    // The physics step no longer writes drives once `_isActive` is off, so they are zeroed here;
    // otherwise the last ones would keep pulling.
    if (!align) _physicsRig->SetJointDrives(RigDriveConfig::Zero());
    RestoreReferencePose();
}

void ActiveRagdoll::RestoreReferencePose() const {
    _referencePose->Sample(*_animationRigRoot, _referencePoseTime);
    _physicsRig->Mimic(*_animationRig, true);
}

}  // namespace game

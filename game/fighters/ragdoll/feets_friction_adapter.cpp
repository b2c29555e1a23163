/*
 * Swaps the physics materials of two feet, so that one gets the active material as the other gets
 * the inactive one. CreateOrGet must run first: it stores the settings, the rig and a record of
 * each foot. Each switch then goes through SetActiveFoot to SetMaterial, which passes over a foot
 * that no longer hangs below the rig.
 */
#include "game/fighters/ragdoll/feets_friction_adapter.h"

namespace game {
namespace {

const RegisterTypes<FeetsFrictionAdapter> kTypes;

// Returns a copy, because the rig's own record moves or goes when a bone breaks off. The colliders
// of objects below the foot are added, so that they change material with it.
Bone RequireFoot(const RigController& rig, HumanoidBone foot) {
    const Bone* bone = rig.TryGetBone(foot);
    if (!bone) throw NullFailure("The physics rig {} has no {}", rig.Node().Path(), BoneName(foot));
    return bone->WithChildColliders();
}

}  // namespace

void FeetsFrictionAdapter::Settings::Describe(TypeBuilder<Settings>& type) {
    type.Field("ActiveFeetMaterial", &Settings::ActiveFeetMaterial);
    type.Field("InactiveFeetMaterial", &Settings::InactiveFeetMaterial);
}

void FeetsFrictionAdapter::Describe(TypeBuilder<FeetsFrictionAdapter>& type) {
    // The walk clip's events call these by name, so a renamed method needs the same change in the
    // clip.
    type.Method("SetLeftLegActive", &FeetsFrictionAdapter::SetLeftLegActive);
    type.Method("SetRightLegActive", &FeetsFrictionAdapter::SetRightLegActive);
}

FeetsFrictionAdapter& FeetsFrictionAdapter::CreateOrGet(SceneObject& animatorRoot, RigController& physicsRig,
                                                        const Settings& settings) {
    FeetsFrictionAdapter* adapter = animatorRoot.GetComponent<FeetsFrictionAdapter>();
    // An adapter that is already there is reused and filled afresh, so repeated calls do not pile
    // up components.
    if (!adapter) adapter = &animatorRoot.AddComponent<FeetsFrictionAdapter>();
    adapter->_settings = settings;
    adapter->_physicsRig = physicsRig;
    adapter->_leftFoot = RequireFoot(physicsRig, HumanoidBone::LeftFoot);
    adapter->_rightFoot = RequireFoot(physicsRig, HumanoidBone::RightFoot);
    return *adapter;
}

void FeetsFrictionAdapter::SetActiveFoot(const Bone& active, const Bone& inactive) const {
    SetMaterial(active, _settings.ActiveFeetMaterial.Get());
    SetMaterial(inactive, _settings.InactiveFeetMaterial.Get());
}

void FeetsFrictionAdapter::SetMaterial(const Bone& foot, PhysicsMaterial* material) const {
    // A foot without a body stays in the rig's records when its leg comes off, so ask where it hangs.
    if (!_physicsRig || !foot.Node || !foot.Node->IsWithin(_physicsRig->Node())) return;
    for (const Ref<Collider>& collider : foot.Colliders) {
        if (collider) collider->SetMaterial(material);
    }
}

}  // namespace game

/*
 * Gathers the bones that an animator finds in a skeleton, and poses, drives or weakens them by
 * bone type. CreateOrGet stores the settings and runs Init, which fills the bone list, its index
 * and, if asked, a component on each bone with a body. Those components report contacts and breaks
 * back to the rig. A break takes the bone out of the list and the active set, then moves its
 * object away. PhysicsMimic and Mimic read a second rig's pose and match the two by bone type, so
 * the rigs need not hold the same bones.
 */
#include "game/fighters/ragdoll/rig_controller.h"

#include "engine/base/random.h"
#include "engine/scene/destroy.h"
#include "framework/core/extensions/configurable_joint_ext.h"

namespace game {
namespace {

const RegisterTypes<RigController> kTypes;

/// The least upward share of a contact's normal that counts as ground.
constexpr float kGroundSlope = 0.5f;

/// The last bodies of the limbs, which carry the hands, the feet and what is worn on the head.
bool OwnsChildColliders(HumanoidBone bone) {
    using enum HumanoidBone;
    return bone == Head || bone == LeftLowerLeg || bone == RightLowerLeg || bone == LeftLowerArm ||
           bone == RightLowerArm;
}

// Starts from the children, so that the object's own component cannot be the answer. Inactive
// children are passed over.
BoneComponent* FirstBoneBelow(const SceneObject& object) {
    for (const SceneObject& child : object.Children()) {
        BoneComponent* found = child.IsActiveSelf() ? child.GetComponentInChildren<BoneComponent>() : nullptr;
        if (found) return found;
    }
    return nullptr;
}

}  // namespace

void RigController::AnimatorSettings::Describe(TypeBuilder<AnimatorSettings>& type) {
    type.Field("Enabled", &AnimatorSettings::Enabled);
    type.Field("ApplyRootMotion", &AnimatorSettings::ApplyRootMotion);
    type.Field("CullingMode", &AnimatorSettings::CullingMode);
}

void RigController::Settings::Describe(TypeBuilder<Settings>& type) {
    type.Field("AttachBoneComponents", &Settings::AttachBoneComponents);
    type.Field("PhysicsMimicingIgnoreList", &Settings::PhysicsMimicingIgnoreList);
    type.Field("AnimatorSettings", &Settings::AnimatorSettings);
}

void RigController::Describe(TypeBuilder<RigController>& type) {
    type.Method("DestroyRandomJoint", &RigController::DestroyRandomJoint);
}

RigController& RigController::CreateOrGet(SceneObject& rigRoot, const Settings& settings) {
    RigController* rig = rigRoot.GetComponent<RigController>();
    if (!rig) rig = &rigRoot.AddComponent<RigController>();
    rig->_settings = settings;
    // Comes after the settings are stored, since Init reads them for the animator, the ignore list
    // and the components.
    rig->Init();
    return *rig;
}

void RigController::Init() {
    // An animator on or below this object is a precondition: it is used at once, without a check.
    _animator = Node().GetComponentInChildren<Animator>();
    _animator->SetEnabled(_settings.AnimatorSettings.Enabled);
    _animator->SetApplyRootMotion(_settings.AnimatorSettings.ApplyRootMotion);
    _animator->SetCulling(_settings.AnimatorSettings.CullingMode);

    _mimicingIgnoreSet.Clear();
    for (const HumanoidBone bone : _settings.PhysicsMimicingIgnoreList) _mimicingIgnoreSet.Add(bone);
    _bones.clear();
    _activeBoneComponents.Clear();
    _boneToComponents.Clear();
    // Going up through the ids is what keeps `_bones` in the order of `HumanoidBone`. Bones that
    // the animator lacks leave no record.
    for (int id = 0; id < kHumanoidBoneCount; ++id) {
        const auto boneType = static_cast<HumanoidBone>(id);
        if (SceneObject* node = _animator->FindBone(boneType)) AddBone(*node, boneType);
    }
    // Has to precede the search for the hips, because TryGetBone reads the index.
    IndexBones();
    const Bone* hips = TryGetBone(HumanoidBone::Hips);
    // A copy, so that Bounds keeps its starting point when records in `_bones` shift or go.
    _hips = hips ? *hips : Bone();
}

void RigController::AddBone(SceneObject& node, HumanoidBone boneType) {
    Bone& bone = _bones.emplace_back(node, boneType);
    // Done before the component is attached, because the component takes its own copy of the
    // record.
    if (OwnsChildColliders(boneType)) bone = bone.WithChildColliders();
    // A bone without a body stays in `_bones` but gets no component, so its contacts and breaks
    // are not reported here.
    if (!_settings.AttachBoneComponents || !bone.Body) return;

    BoneComponent& component = BoneComponent::AttachToBone(*this, bone);
    component.BoneBreaked.Subscribe(this, &RigController::OnBoneBreaked);
    component.CollisionStay.Subscribe(this, &RigController::OnCollisionStay);
    component.CollisionExit.Subscribe(this, &RigController::OnCollisionExit);
    _activeBoneComponents.Add(component);
    _boneToComponents.Add(boneType, component);
}

// Rebuilt whole after a change to `_bones`, since an erased record shifts those behind it. With
// records for types 0, 1 and 4 the entries are 0, 1 and 2, and the rest -1; once type 1 goes, type
// 4 has entry 1.
void RigController::IndexBones() {
    _boneIndices.fill(-1);
    for (size_t i = 0; i < _bones.size(); ++i)
        _boneIndices[static_cast<size_t>(_bones[i].BoneType)] = static_cast<int8_t>(i);
}

const Bone* RigController::TryGetBone(HumanoidBone boneType) const {
    // Before Init the index holds zeros, not -1, so an empty list has to be caught first.
    const int index = _bones.empty() ? -1 : _boneIndices[static_cast<size_t>(boneType)];
    return index < 0 ? nullptr : &_bones[static_cast<size_t>(index)];
}

BoneComponent* RigController::TryGetBoneComponent(HumanoidBone boneType) const {
    const Ref<BoneComponent>* component = _boneToComponents.Find(boneType);
    return component ? component->Get() : nullptr;
}

PooledList<Rigidbody*> RigController::Bodies() const {
    PooledList<Rigidbody*> bodies;
    for (const Bone& bone : _bones) {
        if (bone.Body) bodies.push_back(bone.Body.Get());
    }
    return bodies;
}

PooledList<Collider*> RigController::Colliders() const {
    PooledList<Collider*> colliders;
    for (const Bone& bone : _bones) {
        for (const Ref<Collider>& collider : bone.Colliders) {
            // Records can overlap: a lower leg also lists the colliders of the objects below it,
            // among them those of a foot that hangs there.
            if (bone.Carries(collider) && std::ranges::count(colliders, collider.Get()) == 0)
                colliders.push_back(collider.Get());
        }
    }
    return colliders;
}

Bounds RigController::Bounds() const {
    // Starting from the hips rather than a blank box keeps the world origin out of the result. The
    // type is qualified because `Bounds` alone names the method here.
    engine::Bounds bounds = _hips.GetBounds();
    for (const Ref<BoneComponent>& component : _activeBoneComponents) {
        if (component && !component->Bone().Colliders.empty()) bounds.Encapsulate(component->Bone().GetBounds());
    }
    return bounds;
}

Vec3 RigController::Top() const {
    const engine::Bounds bounds = Bounds();
    // A centre at height 1 with a vertical extent of 0.8 puts the top at 1.8.
    return bounds.center + kUp * bounds.Extents().y;
}

void RigController::SetJointDrives(const RigDriveConfig& config) {
    for (const Bone& bone : _bones) {
        if (bone.Joint) config.GetConfigForBone(bone.BoneType).Apply(*bone.Joint);
    }
}

void RigController::SetDismemberingConfig(const RigDismemberingConfig& config) {
    for (const Bone& bone : _bones) {
        if (bone.Joint) config.GetConfigForBone(bone.BoneType).Apply(*bone.Joint);
    }
}

void RigController::PhysicsMimic(const RigController& animationRig, const RigDriveConfig& config) {
    for (const Bone& animated : animationRig._bones) {
        const Bone* bone = TryGetBone(animated.BoneType);
        // A bone that has broken off this rig is no longer found, so the other rig may go on
        // animating it.
        if (!bone || !bone->Joint || _mimicingIgnoreSet.Contains(bone->BoneType)) continue;
        config.GetConfigForBone(bone->BoneType).Apply(*bone->Joint);
        // The joint takes its target relative to its rest pose, so the animated local rotation is
        // converted with this rig's own `InitialRotation`.
        ConfigurableJointExt::SetTargetRotationLocal(*bone->Joint, animated.Node->LocalRotation(),
                                                     bone->InitialRotation);
    }
}

void RigController::Mimic(const RigController& animationRig, bool skipPhysicsBones) {
    for (const Bone& animated : animationRig._bones) {
        const Bone* bone = TryGetBone(animated.BoneType);
        // Bones with a joint can be left out so that the physics keeps control of them.
        if (!bone || !bone->Node || (skipPhysicsBones && bone->Joint)) continue;
        // Local values carry over wherever the two rigs stand in the world.
        bone->Node->SetLocalPose(animated.Node->LocalPosition(), animated.Node->LocalRotation());
    }
}

void RigController::SyncToPhysics(const RigController& physicsRig) {
    Node().SetPose(physicsRig.Node().Position(), physicsRig.Node().Rotation());
}

void RigController::OnCollisionStay(BoneComponent&, const Collision& collision) {
    // Just the first contact is looked at. For a unit normal, a share above 0.5 means a slope
    // under 60 degrees: 45 degrees gives about 0.71 and counts, 70 gives about 0.34 and does not.
    if (collision.contacts.front().normal.y > kGroundSlope) _hasCollision = true;
}

void RigController::OnCollisionExit(BoneComponent&, const Collision&) {
    // The flag is shared by the whole rig, so one bone's lost contact clears it even while another
    // rests. That other bone's next stay report sets it again.
    _hasCollision = false;
}

void RigController::OnBoneBreaked(BoneComponent& component, float force) {
    // The removal succeeds once per bone, so a second report for the same bone ends here.
    if (!_activeBoneComponents.Remove(component)) return;
    // Needed for a bone that goes without a break of its own joint, which would otherwise still
    // lead hits to the character.
    component.LeaveRig();
    // From here on, contacts of the lost limb must not change the rig's `_hasCollision`.
    component.BoneBreaked.UnsubscribeAll(this);
    component.CollisionStay.UnsubscribeAll(this);
    component.CollisionExit.UnsubscribeAll(this);
    // Ends the life of pointers that TryGetBone gave out, and makes the index stale until the next
    // line.
    std::erase_if(_bones, [&](const Bone& bone) { return bone.BoneType == component.Bone().BoneType; });
    IndexBones();

    // Keeping the world pose stops the limb from jumping as its parent changes.
    component.Node().SetParent(&DeadLimbs(), Keep::WorldPose);
    // Raised after the lists and the parent are updated, so listeners see the rig without this
    // bone.
    BoneBreaked.Raise(component, force);
    if (BoneComponent* next = FirstBoneBelow(component.Node())) OnBoneBreaked(*next, kInfinity);
}

SceneObject& RigController::DeadLimbs() const {
    // Static, so rigs share one parent object. It is made at the first loss, and again if the
    // reference has become empty.
    Ref<SceneObject>& deadLimbs = *sDeadLimbs;
    if (!deadLimbs) {
        deadLimbs = SceneObject::Create("dead_limbs");
        // The rig that causes the creation decides the scene.
        deadLimbs->MoveToScene(*Node().GetScene());
    }
    return *deadLimbs;
}

void RigController::DestroyRandomJoint() {
    PooledList<Ref<ConfigurableJoint>> joints;
    for (const Ref<BoneComponent>& component : _activeBoneComponents) {
        const Bone& bone = component->Bone();
        const bool isVital = bone.BoneType == HumanoidBone::Hips || bone.BoneType == HumanoidBone::Head;
        if (bone.Joint && !isVital) joints.push_back(bone.Joint);
    }
    // With no joint left to choose from, nothing happens.
    if (!joints.empty()) Destroy(joints[static_cast<size_t>(Random::Range(0, static_cast<int>(joints.size())))]);
}

}  // namespace game

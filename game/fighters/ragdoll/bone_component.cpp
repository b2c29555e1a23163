/*
 * Ties one bone's object to the character that its rig belongs to. AttachToBone fills the links;
 * hits and ropes then pass through GetDamagableCharacter, which answers null once the bone is off.
 * A break of the bone's own joint is announced through BoneBreaked.
 */
#include "game/fighters/ragdoll/bone_component.h"

#include "game/fighters/character/damagable_character.h"
#include "game/fighters/ragdoll/rig_controller.h"

namespace game {

BoneComponent& BoneComponent::AttachToBone(game::RigController& rigController, const game::Bone& bone) {
    BoneComponent& component = bone.Node->AddComponent<BoneComponent>();
    component._bone = bone;
    component._rigController = rigController;
    // Searched from the rig and then kept, so the link outlasts the bone's move to another parent.
    component._damagableCharacter = rigController.Node().GetComponentInParents<game::DamagableCharacter>();
    return component;
}

IDamagable* BoneComponent::GetDamagable() {
    return GetDamagableCharacter();
}

DamagableCharacter* BoneComponent::GetDamagableCharacter() const {
    return _breaked || _leftRig ? nullptr : _damagableCharacter.Get();
}

// Still answers after the bone has come off, unlike GetDamagableCharacter.
Character* BoneComponent::GetBoneOwner() const {
    return _damagableCharacter ? _damagableCharacter->Owner().Get() : nullptr;
}

void BoneComponent::RegisterRope(Rope& rope, const Connection&, const ConnectedPoint& point) {
    if (auto* character = GetDamagableCharacter()) character->RegisterRope(rope, this, point);
}

void BoneComponent::UnregisterRope(Rope& rope, const Connection&, const ConnectedPoint& point) {
    if (auto* character = GetDamagableCharacter()) character->UnregisterRope(rope, this, point);
}

void BoneComponent::OnJointBroken(Joint& joint, float force) {
    if (&joint != _bone.Joint.Get()) return;
    // Set before the event, so that listeners already get no character from this bone.
    _breaked = true;
    BoneBreaked.Raise(*this, force);
}

}  // namespace game

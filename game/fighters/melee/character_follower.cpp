/*
 * Measures the way to the target in each frame, caches its length for `DistanceToTarget` and turns
 * the ragdoll's target rotation towards it. The target comes from a field or, depending on two
 * flags, from the current player at `Init` or on activation.
 */
#include "game/fighters/melee/character_follower.h"

#include "game/fighters/ragdoll/active_ragdoll.h"
#include "game/level_play/player/player.h"

namespace game {
namespace {
const RegisterTypes<CharacterFollower> kTypes;
}

void CharacterFollower::Describe(TypeBuilder<CharacterFollower>& type) {
    type.Field("_target", &CharacterFollower::_target);
    type.Field("_fillWithPlayerAtStart", &CharacterFollower::_fillWithPlayerAtStart);
    type.Field("_fillWithPlayerAtActorActivated", &CharacterFollower::_fillWithPlayerAtActorActivated);
}

void CharacterFollower::Init() {
    if (_fillWithPlayerAtStart) TargetPlayer();
}

void CharacterFollower::OnActorActivated() {
    if (_fillWithPlayerAtActorActivated) TargetPlayer();
}

void CharacterFollower::TargetPlayer() {
    // Without a player the previous target stays.
    if (const Ref<Player> player = Player::Instance().Value()) _target = player->Node();
}

void CharacterFollower::OnFrame() {
    if (!_target) return;
    const Vec3 toTarget = _target->Position() - Owner()->Node().Position();
    // A target 3 to the side and 4 ahead is 5 away; a difference in height counts too.
    _distanceToTarget = glm::length(toTarget);
    Ragdoll()->SetTargetRotation(LookRotation(toTarget));
}

}  // namespace game

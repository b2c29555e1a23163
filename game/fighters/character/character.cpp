/*
 * Looks up the ragdoll and the animations controller once, on creation, so modules can reach both
 * through their owner.
 */
#include "game/fighters/character/character.h"

#include "game/fighters/character/animations_controller.h"
#include "game/fighters/ragdoll/active_ragdoll.h"

namespace game {
namespace {
const RegisterTypes<Character> kTypes;
}

void Character::OnCreate() {
    _ragdoll = Node().GetComponent<ActiveRagdoll>();
    _animations = Node().GetComponent<AnimationsController>();
}

}  // namespace game

#pragma once

#include "framework/core/modules/module_behaviour.h"
#include "game/fighters/character/character.h"

namespace game {

/// One part of a character's behaviour. Its owner is known from `Init` on.
class CharacterModule : public ModuleBehaviour<Character> {
public:
    Ref<ActiveRagdoll> Ragdoll() const { return Owner()->Ragdoll(); }
    Ref<AnimationsController> Animations() const { return Owner()->Animations(); }

    void LateInit() override {}
    void DelayedInit() override {}
};

}  // namespace game

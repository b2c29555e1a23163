#pragma once

#include <span>

#include "game/fighters/character/character_module.h"

namespace game {

class IDamagable;

/// Marks a character that has to die before its section is cleared.
class Enemy : public CharacterModule {
public:
    /// Kills them in the player's name and throws them back. Their deaths may change the list that was given.
    static void KillAllOnPlayerRevive(std::span<const Ref<Enemy>> enemies, IDamagable& player);

protected:
    void Init() override {}
};

}  // namespace game

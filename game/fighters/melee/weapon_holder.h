#pragma once

#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

/// Marks where a melee weapon is mounted below a hand bone.
class WeaponHolder : public Component {};

}  // namespace game

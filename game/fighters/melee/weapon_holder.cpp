/*
 * Registers the mount marker's type; it has no fields to bind.
 */
#include "game/fighters/melee/weapon_holder.h"

namespace game {
namespace {
const RegisterTypes<WeaponHolder> kTypes;
}

}  // namespace game

/*
 * Builds hits from existing values: a copy moved to another position, and an infinite one that
 * bypasses invulnerability and lands at its dealer's position.
 */
#include "game/fighters/damage/damage.h"

#include "game/fighters/damage/damagable.h"

namespace game {

Damage Damage::WithPosition(const Damage& damage, const Vec3& position) {
    return {damage.Amount, damage.BaypassInvulnerabilityDelay, position, damage.Dealer, damage.IsCritical};
}

Damage Damage::Infinity(IDamagable& damageDealer) {
    return {kInfinity, true, damageDealer.GetDamagablePosition(), damageDealer, false};
}

}  // namespace game

#pragma once

#include "engine/base/run_scoped.h"
#include "game/fighters/damage/damagable.h"

namespace game {

/// The neutral dealer of damage that no fighter caused. It cannot be hurt.
class DefaultDamageDealer final : public Trackable, public IDamagable {
public:
    static DefaultDamageDealer& Instance() {
        static RunScoped<DefaultDamageDealer> instance;
        return *instance;
    }

    bool Dead() const override { return false; }
    Team* GetTeam() const override { return &Team::Default(); }
    Vec3 GetDamagablePosition() const override { return Vec3(0); }
    DamageResult TakeDamage(const Damage& damage) override { return DamageResult::Fail(damage); }
};

}  // namespace game

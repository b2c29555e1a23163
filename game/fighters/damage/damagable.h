#pragma once

#include "game/fighters/damage/damage.h"
#include "game/fighters/damage/team.h"

namespace game {

/// How a hit on a collider finds its victim.
class IDamagableProvider {
public:
    virtual ~IDamagableProvider() = default;
    /// Null when there is none, as behind a limb that has come off.
    virtual IDamagable* GetDamagable() = 0;
};

/// Whatever takes hits, or is named as the dealer of one.
class IDamagable : public IDamagableProvider {
public:
    virtual bool Dead() const = 0;
    /// May be null.
    virtual Team* GetTeam() const = 0;
    /// The point to aim at, in world space.
    virtual Vec3 GetDamagablePosition() const = 0;
    /// A refused hit gives a failed result; it never throws for that.
    virtual DamageResult TakeDamage(const Damage& damage) = 0;

    IDamagable* GetDamagable() final { return this; }
};

}  // namespace game

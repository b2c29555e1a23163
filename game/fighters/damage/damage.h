#pragma once

#include "engine/base/callback.h"
#include "engine/scene/scene_object.h"
#include "game/game.h"

namespace game {

class IDamagable;

/// One hit, whatever caused it.
struct Damage {
    Damage() = default;
    Damage(float amount, bool baypassInvulnerabilityDelay, const Vec3& position, Ref<IDamagable> dealer,
           bool isCritical)
        : Amount(amount),
          BaypassInvulnerabilityDelay(baypassInvulnerabilityDelay),
          Position(position),
          Dealer(dealer),
          IsCritical(isCritical) {}

    /// The same hit somewhere else, without its agent.
    static Damage WithPosition(const Damage& damage, const Vec3& position);
    /// A hit that nothing survives, from where its dealer stands or from nobody.
    static Damage Infinity(IDamagable& damageDealer);
    static Damage Infinity() { return {kInfinity, true, Vec3(0), nullptr, false}; }
    static Damage Zero() { return {0, true, Vec3(0), nullptr, false}; }

    /// The agent, when it is a `T` and still exists.
    template <class T>
    T* TryGetAgent() const {
        return Cast<T>(Agent.Get());
    }

    /// Hit points to remove, before team multipliers; may be infinite.
    float Amount = 0;
    /// The hit counts even while the victim's invulnerability timer runs.
    bool BaypassInvulnerabilityDelay = false;
    /// Where it lands, in world space.
    Vec3 Position;
    /// Its team decides multipliers and ally rules.
    Ref<IDamagable> Dealer;
    bool IsCritical = false;
    /// What carried the hit, such as a grenade. Whoever makes the damage sets it afterwards.
    Ref<Component> Agent;
};

/// A victim's answer to a hit.
struct DamageResult {
    using Callback = engine::Callback<const DamageResult&>;

    DamageResult() = default;
    DamageResult(bool successful, const game::Damage& damage, bool causeOfDeath, Ref<IDamagable> victum)
        : Successful(successful),
          Damage(damage),
          CauseOfDeath(causeOfDeath),
          Victum(victum),
          DealtDamageAmount(damage.Amount) {}

    static DamageResult Success(const game::Damage& damage, bool causeOfDeath, Ref<IDamagable> victum) {
        return {true, damage, causeOfDeath, victum};
    }
    static DamageResult Fail(const game::Damage& damage) { return {false, damage, false, nullptr}; }

    explicit operator bool() const { return Successful; }

    bool Successful = false;
    /// As it was handed in.
    game::Damage Damage;
    bool CauseOfDeath = false;
    Ref<IDamagable> Victum;
    /// After team multipliers, where the victim applies them.
    float DealtDamageAmount = 0;
};

}  // namespace game

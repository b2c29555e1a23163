#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/base/callback_list.h"
#include "engine/base/collections/ordered_map.h"
#include "engine/base/collections/pooled.h"
#include "engine/physics/collision.h"
#include "game/fighters/damage/damagable.h"

namespace game {

/// Hurts whatever touches it, again and again: blades and spikes. It goes on the object of the colliders' body.
class DamageDealer : public Component, public IDamagable, public IContactListener, public ITriggerListener {
public:
    static void Describe(TypeBuilder<DamageDealer>& type);

    bool Dead() const override { return false; }
    Team* GetTeam() const override { return _team.Get(); }
    Vec3 GetDamagablePosition() const override { return Node().Position(); }
    DamageResult TakeDamage(const Damage& damage) override { return DamageResult::Fail(damage); }

    /// Those in contact now.
    PooledList<IDamagable*> CurrentDamagables() const;
    /// The hits of the last pass that counted.
    const std::vector<DamageResult>& GetLastDamageResults() const { return _lastDamageEntries; }

    void OnFrame() override;
    void OnContactBegin(const Collision& collision) override;
    void OnContactEnd(const Collision& collision) override;
    void OnTriggerBegin(Collider& other) override;
    void OnTriggerEnd(Collider& other) override;

    /// For every hit that counts.
    CallbackList<const DamageResult&> DamagedDealt;

private:
    /// A victim's latest touch.
    struct Touch {
        Vec3 point;
        Ref<Collider> collider;
    };

    void Enter(Collider& other, std::optional<Vec3> point);
    void Leave(Collider& other);

    Ref<Team> _team;
    /// The least scaled seconds between two passes that hurt.
    float _damageInterval = 0.2f;
    float _damage = 100;
    /// Overlaps count as touching, and collisions do not.
    bool _useTrigger = false;

    OrderedMap<Ref<IDamagable>, Touch> _damagablesContactPosition;
    double _lastDamageTime = std::numeric_limits<float>::lowest();
    std::vector<DamageResult> _lastDamageEntries;
};

}  // namespace game

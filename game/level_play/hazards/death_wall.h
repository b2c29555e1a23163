#pragma once

#include "engine/physics/physics.h"
#include "game/fighters/damage/damagable.h"

namespace game {

/// A trigger that kills whatever enters it, such as the one under a level.
class DeathWall : public Component, public IDamagable, public ITriggerListener {
public:
    static void Describe(TypeBuilder<DeathWall>& type);

    bool Dead() const override { return false; }
    Team* GetTeam() const override { return nullptr; }
    Vec3 GetDamagablePosition() const override { return Node().Position(); }
    DamageResult TakeDamage(const Damage& damage) override { return DamageResult::Fail(damage); }

    void OnCreate() override;
    void OnTriggerBegin(Collider& other) override;

private:
    Ref<Rigidbody> _rigidbody;
    Ref<Collider> _collider;
};

}  // namespace game

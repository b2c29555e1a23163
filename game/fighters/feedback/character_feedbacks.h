#pragma once

#include <limits>

#include "framework/core/pools/assets/pool_object_reference.h"
#include "framework/core/pools/poolable_particle.h"
#include "framework/core/values/optional.h"
#include "game/fighters/character/character_module.h"

namespace game {

struct DamageResult;

/// Plays an effect where each hit lands on a character, and a bigger one above it when it dies.
class CharacterFeedbacks : public CharacterModule {
public:
    static void Describe(TypeBuilder<CharacterFeedbacks>& type);

protected:
    void Init() override;

private:
    void OnDamaged(const DamageResult& result);
    void OnDied(const DamageResult& result);

    Optional<PoolObjectReference<PoolableParticle>> _damageFx;
    Optional<PoolObjectReference<PoolableParticle>> _powerfulDamageFX;
    float _powerfulDamageMinInterval = 0.5f;
    /// From the top of the body.
    Vec3 _powerfulFXOffset = kUp;

    double _powerfulDamageLastTime = std::numeric_limits<float>::lowest();
};

}  // namespace game

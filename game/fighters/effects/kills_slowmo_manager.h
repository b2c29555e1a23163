#pragma once

#include <cstdint>

#include "game/fighters/character/damagable_character.h"
#include "game/fighters/effects/slow_motion.h"

namespace game {

/// While enabled, slows the game for a moment when characters die.
class KillsSlowmoManager : public Component {
public:
    static void Describe(TypeBuilder<KillsSlowmoManager>& type);

    void OnEnable() override { DamagableCharacter::sDied->Subscribe(this, &KillsSlowmoManager::OnDied); }
    void OnDisable() override { DamagableCharacter::sDied->Unsubscribe(this, &KillsSlowmoManager::OnDied); }

private:
    void OnDied(DamagableCharacter& character, const DamageResult& result);

    SlowmoConfig _killSlowmoConfig;
    /// 0 is never.
    int _triggerSlowmoEachNKills = 1;

    int64_t _killCounter = 0;
};

}  // namespace game

/*
 * Counts the deaths announced by the shared event and starts a slow motion on each Nth one.
 */
#include "game/fighters/effects/kills_slowmo_manager.h"

namespace game {
namespace {

const RegisterTypes<KillsSlowmoManager> kTypes;

}  // namespace

void KillsSlowmoManager::Describe(TypeBuilder<KillsSlowmoManager>& type) {
    type.Field("_killSlowmoConfig", &KillsSlowmoManager::_killSlowmoConfig);
    type.Field("_triggerSlowmoEachNKills", &KillsSlowmoManager::_triggerSlowmoEachNKills);
}

void KillsSlowmoManager::OnDied(DamagableCharacter&, const DamageResult&) {
    ++_killCounter;
    // Zero is tested first, as a remainder by 0 is undefined. With 3, deaths 3, 6 and 9 trigger
    // it.
    if (_triggerSlowmoEachNKills != 0 && _killCounter % _triggerSlowmoEachNKills == 0)
        SlowMotion::Start(_killSlowmoConfig);
}

}  // namespace game

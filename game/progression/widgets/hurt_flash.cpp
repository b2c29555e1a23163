/*
 * Runs the flash tween for a hit that succeeds without killing, and listens for hits only from
 * enabling to disabling, so a disabled flash misses them.
 */
#include "game/progression/widgets/hurt_flash.h"

#include "game/level_play/player/player.h"

namespace game {
namespace {
const RegisterTypes<HurtFlash> kTypes;
}

void HurtFlash::Describe(TypeBuilder<HurtFlash>& type) {
    type.Field("_flash", &HurtFlash::_flash);
}

void HurtFlash::OnEnable() {
    Player::sDamaged->Subscribe(this, [this](const DamageResult& result) {
        if (result.Successful && !result.CauseOfDeath) _flash->Run();
    });
}

void HurtFlash::OnDisable() {
    Player::sDamaged->UnsubscribeAll(this);
}

}  // namespace game

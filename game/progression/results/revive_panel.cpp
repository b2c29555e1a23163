/*
 * Ends each showing in one of two ways, a revive or a rejection. The advert's callback leads to
 * the first, the countdown and the decline button to the second. `_decided` is the state they
 * share: it stops the countdown and makes a later rejection do nothing.
 */
#include "game/progression/results/revive_panel.h"

#include "engine/scene/time.h"
#include "game/fighters/melee/enemy.h"
#include "game/level_play/player/player.h"
#include "game/level_play/sections/level_section.h"

namespace game {
namespace {
const RegisterTypes<RevivePanel> kTypes;
}

void RevivePanel::Describe(TypeBuilder<RevivePanel>& type) {
    using Self = RevivePanel;
    type.Field("_reviveTimer", &Self::_reviveTimer).Field("_reviveImage", &Self::_reviveImage);
    type.Field("_reviveButton", &Self::_reviveButton).Field("_noThanksButton", &Self::_noThanksButton);
    type.Field("_failGroup", &Self::_failGroup).Field("_rootMenu", &Self::_rootMenu);
}

void RevivePanel::OnCreate() {
    _reviveButton->SetRewardAdCallback(kPlacement, {this, &RevivePanel::Revive});
    _noThanksButton->Clicked.Subscribe(this, &RevivePanel::Reject);
}

void RevivePanel::OnEnable() {
    _timeElapsed = 0;
    _decided = false;
}

void RevivePanel::OnFrame() {
    if (_decided) return;
    _timeElapsed += Time::Delta();
    // With a timer of 10, 2.5 seconds give 0.25 and a fill of 0.75. A timer of 0 skips the
    // division, and the check below rejects on the first frame.
    const float ratio = _reviveTimer > 0 ? Clamp01(_timeElapsed / _reviveTimer) : 0;
    _reviveImage->SetFillAmount(1 - ratio);
    if (_timeElapsed >= _reviveTimer) Reject();
}

void RevivePanel::Revive() {
    const Ref<Player> player = Player::Instance().Value();
    // With no player nothing is decided, so the countdown goes on.
    if (!player) return;
    // Set before the calls below, so that a `Reject` they might lead to returns at once.
    _decided = true;
    player->Revive();
    // Between sections there is nobody to push away.
    if (const Ref<LevelSection> section = LevelSection::ActiveSection())
        Enemy::KillAllOnPlayerRevive(section->Enemies().Elements(), *player);
    _rootMenu->Close();
}

void RevivePanel::Reject() {
    if (_decided) return;
    _decided = true;
    if (const Ref<Player> player = Player::Instance().Value()) player->RejectRevive();
    if (_failGroup) _failGroup->Open();
}

}  // namespace game

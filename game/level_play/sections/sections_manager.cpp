/*
 * Drives a level as a chain of sections. OnCreate collects them, places the player and activates
 * the first, whose actors wait for the level start event. Each counted death in the current
 * section shrinks its enemy set, and once that is empty ClearSectionIfEmpty deactivates the
 * section and starts LeaveSection. That waits, moves the player, activates the next section and
 * checks again, so empty sections are passed through in turn. After the last section the level
 * completes as soon as the player is alive.
 */
#include "game/level_play/sections/sections_manager.h"

#include <algorithm>
#include <optional>

#include "engine/scene/scene.h"
#include "framework/scene_flow/world_graph_manager.h"
#include "game/fighters/character/damagable_character.h"
#include "game/fighters/haptics.h"
#include "game/fighters/melee/enemy.h"
#include "game/fighters/ragdoll/active_ragdoll.h"
#include "game/integrations/adverts/ads_manager.h"
#include "game/level_play/player/player.h"
#include "game/level_play/sections/level_section.h"
#include "game/level_play/sections/section_transition.h"

namespace game {

namespace {
const RegisterTypes<SectionsManager> kTypes;
}

void SectionsManager::Describe(TypeBuilder<SectionsManager>& type) {
    type.Field("_playerMoveDelay", &SectionsManager::_playerMoveDelay);
    type.Field("_levelUIProgress", &SectionsManager::_levelUIProgress);
    type.Field("_levelKills", &SectionsManager::_levelKills);
    type.Field("_gameEvents", &SectionsManager::_gameEvents);
    type.Field("_winHaptic", &SectionsManager::_winHaptic);
    type.Field("_failHaptic", &SectionsManager::_failHaptic);
    type.Field("_beforeAdDelay", &SectionsManager::_beforeAdDelay);
    type.Field("_afterAdDelay", &SectionsManager::_afterAdDelay);
}

void SectionsManager::OnCreate() {
    SetNextTransitionImmediate(false);
    _levelKills.SetValue(0);
    _player = Player::Instance().Value();
    FindSections();

    _gameEvents.LevelStarted().Invoked().Subscribe(this, &SectionsManager::OnLevelStarted);
    _firstSection->SetTransformToStartPoint(_player->Node());
    // Subscribed before the activation below, as that is what fills the current enemies for the
    // first section.
    LevelSection::sSectionActivated->Subscribe(this, &SectionsManager::OnSectionActivated);
    DamagableCharacter::sDied->Subscribe(this, &SectionsManager::OnCharacterDied);
    Player::sDied->Subscribe(this, &SectionsManager::OnPlayerDied);
    Player::sReviveRejected->Subscribe(this, &SectionsManager::OnReviveRejected);

    // Activate does nothing while a section is active, so the first one is deactivated in case it
    // already is.
    _firstSection->Deactivate();
    _firstSection->Activate();
    UpdateProgress();
}

void SectionsManager::FindSections() {
    for (LevelSection* section : Scenes::FindComponents<LevelSection>()) {
        _sections.emplace_back(section);
        if (!_firstSection && section->StartSection()) _firstSection = section;
        _allEnemiesCount += section->Enemies().Count();
    }
    if (!_firstSection) throw Failure("The level has no start section");
    _currentEnemiesCount = _allEnemiesCount;
}

void SectionsManager::OnPhysicsStep() {
    std::optional<Bounds> all;
    for (const Ref<Enemy>& enemy : _currentSectionEnemies) {
        if (!enemy || !enemy->Owner()) continue;
        const Bounds bounds = enemy->Ragdoll()->PhysicsRig().Bounds();
        // Begins with the first enemy's box, since an empty box at the origin would stretch the
        // result to there.
        if (!all) all = bounds;
        all->Encapsulate(bounds);
    }
    *sCurrentSectionEnemiesBounds = all.value_or(Bounds{Vec3(), Vec3(1)});
}

void SectionsManager::OnLevelStarted() {
    _levelStarted = true;
    _firstSection->ActivateActors();
    // A start section without enemies has no death to clear it, so it is checked here.
    ClearSectionIfEmpty();
}

void SectionsManager::OnSectionActivated(LevelSection& section) {
    // Works on a copy, so the section's own list stays whole. Enemies killed before the player
    // arrived are taken out, because their deaths aren't handled again and the section could never
    // be cleared.
    _currentSectionEnemies = section.Enemies();
    _currentSectionEnemies.RemoveIf([&](const Ref<Enemy>& enemy) { return !enemy || _killedEnemies.Contains(enemy); });
}

void SectionsManager::OnCharacterDied(DamagableCharacter& character, const DamageResult&) {
    Enemy* enemy = character.Owner()->Modules().Get<Enemy>();
    // The order matters: only an enemy that belongs to a section is recorded, and a repeated death
    // stops here, so it isn't counted twice.
    if (!enemy || !IsInAnySection(*enemy) || !_killedEnemies.Add(enemy)) return;
    --_currentEnemiesCount;
    _levelKills.SetValue(_levelKills.Value() + 1);
    // A death in another section counts towards progress but can't clear this one.
    if (_currentSectionEnemies.Remove(enemy)) ClearSectionIfEmpty();
    UpdateProgress();
}

bool SectionsManager::IsInAnySection(Enemy& enemy) const {
    return std::ranges::any_of(
        _sections, [&](const Ref<LevelSection>& section) { return section && section->Enemies().Contains(enemy); });
}

void SectionsManager::UpdateProgress() {
    const auto killed = static_cast<float>(_allEnemiesCount - _currentEnemiesCount);
    // 3 killed of 12 gives 0.25, and a level without enemies stays at 0 instead of dividing by
    // zero.
    _levelUIProgress.SetValue(_allEnemiesCount == 0 ? 0 : killed / static_cast<float>(_allEnemiesCount));
}

void SectionsManager::OnPlayerDied() {
    if (_levelCompleted) return;
    _gameEvents.InvokePlayerDeath();
    Extenstions::Play(_failHaptic);
}

void SectionsManager::OnReviveRejected() {
    if (const Ref<AdsManager> adverts = AdsManager::Instance()) adverts->TryToShowInterstitial("level_fail");
    LevelFailed->Raise();
    _gameEvents.InvokeLevelFail();
}

void SectionsManager::ClearSectionIfEmpty() {
    const Ref<LevelSection> section = LevelSection::ActiveSection();
    if (!section || !_currentSectionEnemies.IsEmpty()) return;
    // Between sections none is active, so from here on a further death can't start a second
    // departure.
    section->Deactivate();
    section->DeactivateActors();
    StartRoutine(LeaveSection(section));
}

Routine SectionsManager::LeaveSection(Ref<LevelSection> section) {
    const bool last = !section->Transition().Valid();
    // The flag is read again after the wait, so a request made meanwhile still snaps the player
    // on.
    if (!NextTransitionImmediate()) co_await WaitBeforeLeaving(last);
    if (last) {
        // Runs on its own, so TransitionEnded is raised without waiting for a dead player to be
        // revived.
        StartRoutine(CompleteLevelOnceAlive());
    } else {
        co_await section->Transition().Transition(_player, NextTransitionImmediate());
        const Ref<LevelSection> next = section->Transition().ConnectedSection();
        if (!next) throw Failure("Transition to section don't led to selection of new section");
        next->Activate();
        next->ActivateActors();
    }
    // Reset before the event, so that a listener can ask for the next section to be immediate.
    SetNextTransitionImmediate(false);
    TransitionEnded->Raise();
    // The next section's enemies may all have died before the player got there.
    ClearSectionIfEmpty();
}

Routine SectionsManager::WaitBeforeLeaving(bool last) {
    const Ref<AdsManager> adverts = AdsManager::Instance();
    if (!last || !adverts || !adverts->IsInterstitialReady()) {
        co_await Seconds{_playerMoveDelay};
        co_return;
    }
    co_await Seconds{_beforeAdDelay};
    adverts->TryToShowInterstitial("level_end");
    co_await Until{[&] { return !adverts->IsShowingInterstitial(); }};
    co_await Seconds{_afterAdDelay};
}

Routine SectionsManager::CompleteLevelOnceAlive() {
    // The last enemy may fall while the player is dead, and completion then waits for a revival.
    co_await Until{[&] { return !_player->Dead(); }};
    _levelCompleted = true;
    Extenstions::Play(_winHaptic);
    WorldGraphManager::TryCompleteLevel();
}

}  // namespace game

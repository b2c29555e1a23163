#pragma once

#include <vector>

#include "engine/base/callback_list.h"
#include "engine/base/collections/ordered_set.h"
#include "engine/base/math/bounds.h"
#include "engine/base/run_scoped.h"
#include "engine/platform/haptics.h"
#include "engine/scene/component.h"
#include "framework/data_model/references/property.h"
#include "framework/scene_flow/views/game_events_interface.h"
#include "game/game.h"

namespace game {

class DamagableCharacter;
class Enemy;
class LevelSection;
class Player;
struct DamageResult;

/// Runs a level: it puts the player on the start section, counts kills, sends the player on from each cleared section,
/// and completes the level after the last. It also turns the player's death into the game's events.
class SectionsManager : public Component {
public:
    static void Describe(TypeBuilder<SectionsManager>& type);

    Ref<LevelSection> FirstSection() const { return _firstSection; }
    bool IsLevelStarted() const { return _levelStarted; }
    bool IsLevelCompleted() const { return _levelCompleted; }

    /// Round the living enemies of the section being fought, as of the last physics step. Without any, a unit box at
    /// the origin.
    static const Bounds& CurrentSectionEnemiesBounds() { return *sCurrentSectionEnemiesBounds; }

    /// Makes the next cleared section skip its waits and snap the player on. It lasts for one section of this level.
    static bool NextTransitionImmediate() { return *sNextTransitionImmediate; }
    static void SetNextTransitionImmediate(bool immediate) { *sNextTransitionImmediate = immediate; }

    /// Fails for a level without a start section.
    void OnCreate() override;
    void OnPhysicsStep() override;

    /// The player has declined to be revived.
    static inline RunScoped<CallbackList<>> LevelFailed;
    /// All that follows a cleared section is over: the next one is active, or that was the last.
    static inline RunScoped<CallbackList<>> TransitionEnded;

private:
    void FindSections();
    void OnLevelStarted();
    void OnSectionActivated(LevelSection& section);
    void OnCharacterDied(DamagableCharacter& character, const DamageResult& result);
    void OnPlayerDied();
    void OnReviveRejected();
    bool IsInAnySection(Enemy& enemy) const;
    void UpdateProgress();

    void ClearSectionIfEmpty();
    Routine LeaveSection(Ref<LevelSection> section);
    Routine WaitBeforeLeaving(bool last);
    Routine CompleteLevelOnceAlive();

    static inline RunScoped<Bounds> sCurrentSectionEnemiesBounds;
    static inline RunScoped<bool> sNextTransitionImmediate;

    /// Seconds before a jump, and before completion when no advert is shown.
    float _playerMoveDelay = 2;
    Property<float> _levelUIProgress;
    Property<int> _levelKills;
    GameEventsInterface _gameEvents;
    HapticPreset _winHaptic = HapticPreset::LightImpact;
    HapticPreset _failHaptic = HapticPreset::LightImpact;
    float _beforeAdDelay = 1;
    float _afterAdDelay = 1;

    bool _levelStarted = false;
    bool _levelCompleted = false;
    size_t _allEnemiesCount = 0;
    size_t _currentEnemiesCount = 0;
    std::vector<Ref<LevelSection>> _sections;
    Ref<LevelSection> _firstSection;
    Ref<Player> _player;
    /// Those of any section whose deaths have been counted.
    OrderedSet<Ref<Enemy>> _killedEnemies;
    OrderedSet<Ref<Enemy>> _currentSectionEnemies;
};

}  // namespace game

/*
 * Turns level flow into analytics events. The subscriptions made in `OnEnable` drive everything: a
 * level load clears the started flag, the start event sets it and zeroes the counters, shots and
 * deaths add to them, and completion or reload reports the result. Each report goes through
 * `WaitForLarkspan`, so it may run long after its cause and carries copies of the level and
 * counts.
 */
#include "game/integrations/analytics/analytics_manager.h"

#include "engine/services/services.h"
#include "framework/core/delayed_call.h"
#include "framework/core/extensions/string_ext.h"
#include "framework/scene_flow/world_graph_manager.h"
#include "game/fighters/character/damagable_character.h"
#include "game/integrations/host/integration_manager.h"
#include "game/integrations/publisher/larkspan.h"
#include "game/level_play/weapon/gun_component.h"

namespace game {
namespace {

const RegisterTypes<AnalyticsManager> kTypes;

// Whole-number division drops an unpaired shot: 7 shots are reported as 3 ropes.
constexpr int kShotsPerRope = 2;

void SendProgression(ProgressionStatus status, int level) {
    Services::ProductAnalytics().SendProgression(status, fmt::format("level_{}", level));
}

}  // namespace

void AnalyticsManager::Describe(TypeBuilder<AnalyticsManager>& type) {
    type.Field("_currentLevelNumber", &AnalyticsManager::_currentLevelNumber);
    type.Field("_gameEvents", &AnalyticsManager::_gameEvents);
}

// Subscribed here and not in `OnEnable`, and left alone by `OnDisable`, so the flag is still set
// if the publisher SDK starts while this component is disabled.
void AnalyticsManager::Init(IntegrationManager& /*root*/) {
    Larkspan::OnInitialized->Subscribe(this, [this] { _larkspanInitialized = true; });
}

// The action may run after the next level has reset the members, so callers capture level and
// counts by value.
void AnalyticsManager::WaitForLarkspan(std::function<void()> action) {
    DelayedCall::CustomInstruction(this, std::move(action), Until{[this] { return _larkspanInitialized; }});
}

// A second start without a load in between is refused before the counters are touched, so it
// cannot wipe the running level's figures.
void AnalyticsManager::OnLevelStart() {
    if (_levelStarted) return Log::Error("Can't send level start event, level already started.");
    _levelStarted = true;
    _shootsFired = 0;
    _robotsKilled = 0;
    WaitForLarkspan([level = _currentLevelNumber.Value()] {
        Larkspan::NotifyLevelStart(level);
        SendProgression(ProgressionStatus::Start, level);
    });
    IntegrationManager::Log(StringExt::Yellow("LEVEL START EVENT"));
}

// A restart sends `level_restart` first and then the same fail events as any other failure. The
// started flag stays set until `AfterLoad` clears it.
void AnalyticsManager::OnLevelFailed(bool isRestart) {
    if (!_levelStarted) return Log::Error("Can't send level fail event, level not started.");
    WaitForLarkspan([isRestart, level = _currentLevelNumber.Value()] {
        if (isRestart) Services::ProductAnalytics().SendDesign("level_restart", {{"level", level}});
        Larkspan::NotifyLevelCompleted(level, false);
        SendProgression(ProgressionStatus::Fail, level);
    });
    if (isRestart) IntegrationManager::Log(StringExt::Orange("LEVEL RESTART EVENT"));
    IntegrationManager::Log(StringExt::Red("LEVEL FAIL EVENT"));
}

void AnalyticsManager::OnLevelWin() {
    if (!_levelStarted) return Log::Error("Can't send level win event, level not started.");
    WaitForLarkspan([level = _currentLevelNumber.Value(), kills = _robotsKilled, ropes = _shootsFired / kShotsPerRope] {
        Larkspan::NotifyLevelCompleted(level, true);
        SendProgression(ProgressionStatus::Complete, level);
        Services::ProductAnalytics().SendDesign("level_stats",
                                                {{"level", level}, {"robots_killed", kills}, {"ropes_fired", ropes}});
    });
    IntegrationManager::Log(StringExt::Green("LEVEL WIN EVENT"));
}

// `AfterLoad` has to come before the level's start event. Otherwise the flag of the previous level
// is still set and `OnLevelStart` refuses the new one.
void AnalyticsManager::OnEnable() {
    _gameEvents.LevelStarted().Invoked().Subscribe(this, &AnalyticsManager::OnLevelStart);
    WorldGraphManager::Level->AfterLoad.Subscribe(this, [this](auto&&...) { _levelStarted = false; });
    WorldGraphManager::BeforeLevelCompletion->Subscribe(this, [this](auto&&...) { OnLevelWin(); });
    WorldGraphManager::BeforeLevelReload->Subscribe(this, [this](auto&&...) { OnLevelFailed(true); });
    GunComponent::sShooted->Subscribe(this, [this] { ++_shootsFired; });
    DamagableCharacter::sDied->Subscribe(this, [this](auto&&...) { ++_robotsKilled; });
}

// Mirrors `OnEnable` line by line. A subscription added there needs its partner here, or its
// handler keeps running while the component is disabled.
void AnalyticsManager::OnDisable() {
    _gameEvents.LevelStarted().Invoked().UnsubscribeAll(this);
    WorldGraphManager::Level->AfterLoad.UnsubscribeAll(this);
    WorldGraphManager::BeforeLevelCompletion->UnsubscribeAll(this);
    WorldGraphManager::BeforeLevelReload->UnsubscribeAll(this);
    GunComponent::sShooted->UnsubscribeAll(this);
    DamagableCharacter::sDied->UnsubscribeAll(this);
}

}  // namespace game

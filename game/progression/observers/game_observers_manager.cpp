/*
 * Collects the observers, starts them in two passes and then forwards level events from several
 * sources to them. `Relay` ties one event to one `GameObserver` method, and `ForEachObserver`
 * calls it on each observer in turn.
 */
#include "game/progression/observers/game_observers_manager.h"

#include "framework/scene_flow/world_graph_manager.h"
#include "game/level_play/sections/sections_manager.h"

namespace game {
namespace {

const RegisterTypes<GameObserversManager> kTypes;

}  // namespace

void GameObserversManager::Describe(TypeBuilder<GameObserversManager>& type) {
    // Early, so that the observers are started before components with a later order are created.
    type.ExecutionOrder(-1000);
    type.Field("_gameEvents", &GameObserversManager::_gameEvents);
}

/// The subscription lives by the manager, so it ends with it.
template <class... Args>
void GameObserversManager::Relay(CallbackList<Args...>& event, void (GameObserver::*operation)()) {
    // The event's arguments are dropped, since the observer methods take none. The method is
    // virtual, so the call reaches each observer's override.
    event.Subscribe(this, [this, operation](Args...) { ForEachObserver(std::mem_fn(operation)); });
}

void GameObserversManager::OnCreate() {
    // Collected once: an observer added below later gets neither `Init` nor events.
    Node().CollectComponentsInChildren<GameObserver>(_observers);
    ForEachObserver([this](GameObserver& observer) { observer.Init(*this); });
    // A separate pass, so that `LateInit` can rely on the other observers being initialised.
    ForEachObserver(std::mem_fn(&GameObserver::LateInit));

    Relay(_gameEvents.LevelStarted().Invoked(), &GameObserver::OnLevelStarted);
    Relay(_gameEvents.LevelFailed().Invoked(), &GameObserver::OnLevelFailed);
    Relay(WorldGraphManager::Level->BeforeLoad, &GameObserver::OnBeforeLevelLoad);
    Relay(WorldGraphManager::Level->AfterLoad, &GameObserver::OnAfterLevelLoad);
    Relay(*WorldGraphManager::AfterLevelCompletion, &GameObserver::OnAfterLevelCompletion);
    Relay(*WorldGraphManager::BeforeLevelCompletion, &GameObserver::OnBeforeLevelCompletion);
    Relay(*SectionsManager::LevelFailed, &GameObserver::OnLevelFailed);
}

}  // namespace game

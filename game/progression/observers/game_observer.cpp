/*
 * Stores the manager before the observer's own `Init`, which can therefore already use it.
 */
#include "game/progression/observers/game_observer.h"

#include "game/progression/observers/game_observers_manager.h"

namespace game {

void GameObserver::Init(GameObserversManager& manager) {
    _observersManager = manager;
    Init();
}

}  // namespace game

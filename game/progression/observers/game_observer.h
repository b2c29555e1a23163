#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "game/game.h"

namespace game {

class GameObserversManager;

/// A system that follows the life of each level. It hears of it from the `GameObserversManager` above it.
class GameObserver : public Component {
public:
    /// The manager that started it.
    const Ref<GameObserversManager>& ObserversManager() const { return _observersManager; }

    void Init(GameObserversManager& manager);

    virtual void Init() = 0;
    /// Once every observer of the manager has had `Init`.
    virtual void LateInit() {}
    virtual void OnBeforeLevelLoad() {}
    virtual void OnAfterLevelLoad() {}
    virtual void OnLevelStarted() {}
    /// Twice for a rejected revive: the sections manager and the game's events both report it.
    virtual void OnLevelFailed() {}
    virtual void OnBeforeLevelCompletion() {}
    virtual void OnAfterLevelCompletion() {}

private:
    Ref<GameObserversManager> _observersManager;
};

}  // namespace game

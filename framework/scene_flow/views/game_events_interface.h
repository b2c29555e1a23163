#pragma once

#include "framework/data_model/binding/data_model_interface.h"
#include "framework/data_model/references/event.h"

namespace framework {

/// The typed view of the game-events model. In content: `_gameEvents: models/game_events`.
class GameEventsInterface final : public DataModelInterface {
public:
    GameEventsInterface() = default;
    explicit GameEventsInterface(DataModel& model) { SetModel(&model); }

    /// Raised from content, by the control that starts play.
    const IReadOnlyEvent<>& LevelStarted() const { return _levelStarted; }
    const IReadOnlyEvent<>& PlayerDied() const { return _playerDied; }
    const IReadOnlyEvent<>& LevelFailed() const { return _levelFailed; }

    void InvokePlayerDeath() { _playerDied.Invoke(); }
    void InvokeLevelFail() { _levelFailed.Invoke(); }

    std::string GetSourceGUID() const override;
    void CacheMembers() override;

private:
    Event<> _levelStarted;
    Event<> _playerDied;
    Event<> _levelFailed;
};

}  // namespace framework

#pragma once

#include <functional>

#include "framework/data_model/references/property.h"
#include "framework/scene_flow/views/game_events_interface.h"
#include "game/integrations/host/integration_instance.h"

namespace game {

/// Reports the start, reload and win of each level. Events wait until the publisher SDK has started, with the values
/// of the moment at which they happened. One that comes out of order is refused with an error.
class AnalyticsManager : public IntegrationInstance<AnalyticsManager> {
public:
    static void Describe(TypeBuilder<AnalyticsManager>& type);

    void Init(IntegrationManager& root) override;

    /// Runs `action` once the publisher SDK has started: inside the call, if it has.
    void WaitForLarkspan(std::function<void()> action);

    void OnLevelStart();
    void OnLevelFailed(bool isRestart);
    void OnLevelWin();

    void OnEnable() override;
    void OnDisable() override;

private:
    Property<int> _currentLevelNumber;
    GameEventsInterface _gameEvents;

    bool _larkspanInitialized = false;
    int _shootsFired = 0;
    int _robotsKilled = 0;
    /// Until the next level has loaded.
    bool _levelStarted = false;
};

}  // namespace game

#pragma once

#include <string_view>

#include "engine/base/stopwatch.h"
#include "engine/scene/component.h"
#include "framework/data_model/references/event.h"
#include "framework/data_model/references/property.h"
#include "game/game.h"

namespace game {

/// Logs how long the player took over a level, by the wall clock, and how it ended.
class LevelTimeLogger : public Component {
public:
    static void Describe(TypeBuilder<LevelTimeLogger>& type);

    void OnEnable() override;
    void OnDisable() override;

private:
    void EndLevel(std::string_view result);

    Event<> _levelStart;
    Property<int> _levelNumber;
    Stopwatch _stopwatch;
};

}  // namespace game

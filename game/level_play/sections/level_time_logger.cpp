/*
 * Measures a level with a stopwatch that starts on the level start event, and logs the time once
 * the level is won or lost. Both endings lead to EndLevel, which stops the stopwatch, so one start
 * yields at most one result. The subscriptions last from OnEnable to OnDisable.
 */
#include "game/level_play/sections/level_time_logger.h"

#include "engine/base/log.h"
#include "framework/core/extensions/string_ext.h"
#include "framework/scene_flow/world_graph_manager.h"
#include "game/level_play/sections/sections_manager.h"

namespace game {

namespace {

const RegisterTypes<LevelTimeLogger> kTypes;

std::string ClockText(std::chrono::nanoseconds duration) {
    // Part seconds are cut off, not rounded: 3725.9 s counts as 3725, which prints as 01:02:05.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(duration).count();
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

void LevelTimeLogger::Describe(TypeBuilder<LevelTimeLogger>& type) {
    type.Field("_levelStart", &LevelTimeLogger::_levelStart);
    type.Field("_levelNumber", &LevelTimeLogger::_levelNumber);
}

void LevelTimeLogger::OnEnable() {
    _levelStart.Invoked().Subscribe(this, [this] { _stopwatch = Stopwatch::StartNew(); });
    WorldGraphManager::AfterLevelCompletion->Subscribe(
        this, [this](WorldGraphManager&, SceneHandle*, Scene*) { EndLevel(StringExt::Green("WIN")); });
    SectionsManager::LevelFailed->Subscribe(this, [this] { EndLevel(StringExt::Red("FAIL")); });
}

void LevelTimeLogger::OnDisable() {
    _levelStart.Invoked().UnsubscribeAll(this);
    WorldGraphManager::AfterLevelCompletion->UnsubscribeAll(this);
    SectionsManager::LevelFailed->UnsubscribeAll(this);
}

void LevelTimeLogger::EndLevel(std::string_view result) {
    // Catches an ending without a start, and also a second ending after the first has stopped the
    // stopwatch.
    if (!_stopwatch.IsRunning()) return Log::Error("Can't meassure level duration, level hasn't been started");
    _stopwatch.Stop();
    const std::string number = StringExt::Yellow(std::to_string(_levelNumber.Value()));
    Log::Info(StringExt::Cyan(
        fmt::format("Level {}, Time: {}, Result: {}", number, ClockText(_stopwatch.Elapsed()), result)));
}

}  // namespace game

/*
 * Boots the full game in its constructor and returns once the first level has loaded. Everything
 * that takes an unknown number of frames goes through `RunUntil`, which steps the engine until a
 * condition holds. `LoadLevel` and `Run` then bring the game to the state that a benchmark wants.
 */
#pragma once

#include "engine/base/build_info.h"
#include "engine/base/failure.h"
#include "engine/runtime/engine.h"
#include "framework/scene_flow/world_graph_manager.h"
#include "tests/support/temporary_folder.h"

namespace engine {

/// The whole game on the shipped content and a fresh data folder, as it boots.
class BootedGame : TemporaryFolder, public Engine {
public:
    static constexpr float kFrame = 1.0f / 60;

    // `TemporaryFolder` is the first base, so its path exists before the engine is constructed and
    // the folder outlives the engine.
    BootedGame() : Engine({.contentFolders = {BuildInfo::kContentFolder}, .dataPath = Path(), .logSink = &Report}) {
        Start();
        RunUntil([] { return framework::WorldGraphManager::Level->Loaded(); });
    }

    /// Loads the level of that number, from 1, as the `level` command of the playtest driver does.
    void LoadLevel(int number) {
        framework::WorldGraphManager& manager = framework::WorldGraphManager::CurrentManagerWithException();
        framework::SceneHandle& level = *manager.CurrentGraph().GetAllSceneHandles().at(number - 1);
        // Kept so that the last wait can tell the old level from the new one: `Level` may still
        // report the old one as loaded until this reference turns null.
        const Ref<Scene> previous = framework::WorldGraphManager::Level->Scene();
        // The levels before the requested one count as completed: 19 of them for level 20.
        manager.Data().CompletedLevelsCount.SetValue(number - 1);
        manager.Data().NextLevelGUID.SetValue(level.GUID());
        // Asks again after every frame until the manager accepts the request.
        RunUntil([&] { return manager.LoadLevel(level); });
        RunUntil([&] { return !previous && framework::WorldGraphManager::Level->Loaded(); });
    }

    void Run(float seconds) {
        // Part of a frame is run as a whole one: 0.01 seconds still takes one frame of 1/60.
        for (float passed = 0; passed < seconds; passed += kFrame) Frame(kFrame);
    }

private:
    static constexpr int kMostFrames = 60 * 60;

    static void Report(const LogMessage& message) {
        if (message.IsError()) Log::WriteToStandardError(message);
    }

    template <class Condition>
    void RunUntil(const Condition& condition) {
        // The condition is tested before the first frame, so one that already holds costs no
        // frame. The failure comes after 3600 frames without success.
        for (int frame = 0; !condition(); ++frame) {
            if (frame == kMostFrames) throw Failure("The game did not get there in a minute");
            Frame(kFrame);
        }
    }
};

}  // namespace engine

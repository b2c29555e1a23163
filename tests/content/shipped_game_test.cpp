#include "framework/data_model/members/data_model_event.h"
#include "framework/scene_flow/world_graph_manager.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using framework::DataModelEvent;
using framework::WorldGraphManager;

struct ShippedGame : EngineTest, Trackable {
    /// Waits for the level that is loading, and starts it as the start screen would.
    void PlayLoadedLevel() {
        RunFrames();
        ASSERT_TRUE(RunUntil([] { return WorldGraphManager::Level->Loaded(); }));
        Assets::Load<DataModelEvent<>>("models/game_events#LevelStarted").Invoke();
    }
};

TEST_F(ShippedGame, TheLevelsModelHearsEveryEventOfTheLevelManager) {
    Start(kBootScene);
    PlayLoadedLevel();
    std::string trace;
    for (const char* event :
         {"BeforeLevelLoaded", "AfterLevelLoaded", "BeforeLevelCompletion", "AfterLevelCompletion"}) {
        Assets::Load<DataModelEvent<>>(fmt::format("models/levels#{}", event))
            .Invoked()
            .Subscribe(this, [&trace, event] { trace += fmt::format("{} ", event); });
    }

    WorldGraphManager::TryCompleteLevel();
    WorldGraphManager::TryLoadNextLevel();
    PlayLoadedLevel();
    WorldGraphManager::TryReloadLevel();
    PlayLoadedLevel();

    EXPECT_EQ(trace,
              "BeforeLevelCompletion AfterLevelCompletion BeforeLevelLoaded AfterLevelLoaded BeforeLevelLoaded "
              "AfterLevelLoaded ");
}

}  // namespace
}  // namespace engine

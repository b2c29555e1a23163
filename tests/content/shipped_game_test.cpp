/*
 * Plays the shipped game from its boot scene and watches how it goes from level to level. The
 * tests drive it through the static calls of the level manager, and use the event models and scene
 * objects to see what came of them. A change of level only starts the loading, so each test must
 * let frames run until the level has loaded before it goes on.
 */
#include "engine/ui/graphics/canvas_group.h"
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
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(RunUntil([] { return WorldGraphManager::Level->Loaded(); }));
        Assets::Load<DataModelEvent<>>("models/game_events#LevelStarted").Invoke();
    }
};

TEST_F(ShippedGame, TheLevelsModelHearsEveryEventOfTheLevelManager) {
    Start(kBootScene);
    PlayLoadedLevel();
    std::string trace;
    // The first level is loaded before these subscriptions are made, so its own load events are
    // not in the trace.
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

    // Completing gives the first pair of events, and the next level and the reload give one load
    // pair each. Neither load raises a completion.
    EXPECT_EQ(trace,
              "BeforeLevelCompletion AfterLevelCompletion BeforeLevelLoaded AfterLevelLoaded BeforeLevelLoaded "
              "AfterLevelLoaded ");
}

TEST_F(ShippedGame, AWonLevelPutsTheWholePlayScreenAwayAtOnce) {
    Start(kBootScene);
    PlayLoadedLevel();
    RunFrames();
    const auto shows = [](std::string_view part) { return At(fmt::format("base/level_screens/{}", part)).IsActive(); };
    ASSERT_TRUE(shows("play_hud"));
    ASSERT_TRUE(shows("level_progress"));

    // No frame runs between this call and the checks, so the screens must change within the call
    // itself.
    WorldGraphManager::TryCompleteLevel();
    EXPECT_TRUE(shows("win_menu"));
    EXPECT_FALSE(shows("play_hud"));
    EXPECT_FALSE(shows("level_progress")) << "the win menu fades in over what is left of the play screen";
}

TEST_F(ShippedGame, TheFadeCoversEveryPictureFromTheLastLevelToTheNext) {
    Start(kBootScene);
    PlayLoadedLevel();
    const auto& fade = *Scenes::FindObject("fade")->GetComponent<CanvasGroup>();
    bool loaded = false;
    // One subscription serves both changes, which is why the flag is cleared before each.
    WorldGraphManager::Level->AfterLoad.Subscribe(this, [&loaded](auto&&...) { loaded = true; });
    for (const auto change : {&WorldGraphManager::TryLoadNextLevel, &WorldGraphManager::TryReloadLevel}) {
        EXPECT_EQ(fade.Alpha(), 0);
        loaded = false;
        change();
        // The fade is looked at before each frame is run, the first time straight after the
        // change, so even one uncovered picture fails.
        for (int frames = 0; !loaded; ++frames) {
            EXPECT_EQ(fade.Alpha(), 1) << "after " << frames << " frames";
            RunFrames();
            ASSERT_LT(frames, 100);
        }
        EXPECT_EQ(fade.Alpha(), 0);
        PlayLoadedLevel();
    }
}

}  // namespace
}  // namespace engine

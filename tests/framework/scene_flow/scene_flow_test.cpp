/*
 * Runs the flow of levels over a small graph: a leads to b and c, b leads to c, and c leads where
 * the test says. The order of the levels is first resolved without loading; then whole runs load,
 * complete and reload them through the static calls of the manager. Loading is spread over frames,
 * so the fixture runs some frames before loaded scenes, events or buttons are checked.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/canvas_group.h"
#include "framework/scene_flow/scene_manager.h"
#include "framework/scene_flow/views/game_events_interface.h"
#include "framework/scene_flow/views/scene_manager_model_interface.h"
#include "framework/scene_flow/world_graph_manager.h"
#include "tests/support/engine_test.h"

namespace framework {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// The shipped settings, models and saves over three empty levels; the second has an environment.
struct SceneFlowTest : EngineTest, Trackable {
    SceneFlowTest() {
        for (const char* scene : {"scenes/boot", "scenes/main", "a", "b", "c", "sky"}) WriteContent(scene, "objects:");
        WriteGraph("[]");
    }

    // The text becomes the connections of c, the last level. The doubled braces are for fmt, which
    // turns each pair into one.
    void WriteGraph(std::string_view afterLast) {
        WriteContent("levels/graph", fmt::format(R"(
type: WorldGraph
_entryNode: "#a"
_nodes:
  - {{_sceneHandle: {{type: SceneHandle, name: a, scene: a}}, _connections: ["#b", "#c"]}}
  - {{_sceneHandle: {{type: SceneHandle, name: b, scene: b, _environment: {{scene: sky}}}}, _connections: ["#c"]}}
  - {{_sceneHandle: {{type: SceneHandle, name: c, scene: c}}, _connections: {}}})",
                                                 afterLast));
    }

    void Boot() {
        Start(kBootScene);
        Settle();
    }
    // Ten frames are enough here for a level with its environment to be unloaded and loaded.
    void Settle() { RunFrames(10); }

    static std::string Loaded() { return fmt::format("{}", fmt::join(SceneManager::GetLoadedScenesPaths(), " ")); }
    static DataModel& Levels() { return Assets::Load<DataModel>("models/levels"); }
};

TEST_F(SceneFlowTest, TheWalkFollowsFirstConnectionsAndEndsWhereItLoops) {
    // Closing the loop to a gives a the predecessor c. A loop back to b gives c a next level but
    // leaves a without a previous one.
    const struct {
        const char* afterLast;
        const char* nextOfLast;
        const char* previousOfFirst;
    } cases[] = {{"[]", "", ""}, {"['#a']", "a", "c"}, {"['#b']", "b", ""}};
    const auto idOf = [](const auto& result) { return result ? result.connectedHandle->GUID() : ""; };

    for (const auto& [afterLast, nextOfLast, previousOfFirst] : cases) {
        Restart();
        WriteGraph(afterLast);
        const auto& graph = Assets::Load<WorldGraph>("levels/graph");
        const LinearResolver resolver(graph);
        const std::vector<SceneHandle*> walk = LinearResolver::CollectScenes(graph);
        // Stops here on a wrong walk, since the lines below index up to walk[2].
        ASSERT_EQ(walk, graph.GetAllSceneHandles());
        EXPECT_EQ(idOf(resolver.ResolveNext(walk[2])), nextOfLast);
        EXPECT_EQ(idOf(resolver.ResolvePrevious(walk[0])), previousOfFirst);
        // A copy of b has another address, so it can be found only by its GUID.
        EXPECT_EQ(idOf(resolver.ResolvePrevious(&Instantiate(*walk[1]))), "a");
        // An unknown GUID falls back to the entry node.
        EXPECT_EQ(idOf(resolver.ResolveGUID("gone")), "a");
        EXPECT_FALSE(resolver.ResolveNext(nullptr));
    }
}

TEST_F(SceneFlowTest, TheEventsOfALevelComeInOrderAroundItsCounters) {
    Boot();
    SceneManagerModelInterface model(Levels());
    model.BindEvents();
    std::string trace;
    // Each entry shows the completed count and then the level number at that moment, so
    // completed:10 is one level completed and number 0.
    const auto note = [&](const char* what) {
        return [&trace, &model, what](auto&&...) {
            trace +=
                fmt::format("{}:{}{} ", what, model.CompletedLevelsCount.Value(), model.CurrentLevelNumber.Value());
        };
    };
    model.BeforeLevelCompletion.Invoked().Subscribe(this, note("completing"));
    model.AfterLevelCompletion.Invoked().Subscribe(this, note("completed"));
    model.BeforeLevelLoaded.Invoked().Subscribe(this, note("loading"));
    model.AfterLevelLoaded.Invoked().Subscribe(this, note("loaded"));
    WorldGraphManager::Environment->AfterLoad.Subscribe(this, note("sky"));
    WorldGraphManager::BeforeLevelReload->Subscribe(this, note("reload"));

    WorldGraphManager::TryCompleteLevel();
    WorldGraphManager::TryLoadNextLevel();
    // The load just started is still under way, so another one is refused and leaves no mark in
    // the trace.
    EXPECT_FALSE(WorldGraphManager::CurrentManager()->LoadLevel(*WorldGraphManager::Level->Handle()));
    Settle();
    EXPECT_EQ(Loaded(), "scenes/boot scenes/main sky b");
    EXPECT_EQ(Scenes::Active()->Path(), "sky");
    WorldGraphManager::TryReloadLevel();
    Settle();
    // The count rises between completing and completed, the number only between loading and
    // loaded. The reload changes neither.
    EXPECT_EQ(trace, "completing:00 completed:10 sky:10 loading:10 loaded:11 reload:11 sky:11 loading:11 loaded:11 ");

    WorldGraphManager::TryLoadPreviousLevel();
    Settle();
    EXPECT_EQ(Loaded(), "scenes/boot scenes/main a");
    EXPECT_EQ(Scenes::Active()->Path(), "a");
}

TEST_F(SceneFlowTest, TheRunAfterACompletionStartsAtTheNextLevel) {
    Start(kBootScene);
    // No frame has run yet, so there is no level to complete.
    EXPECT_THROW(WorldGraphManager::TryCompleteLevel(), Failure);
    // Each Boot is a new run that has to find the progress of the one before. After c, which has
    // no connection here, it starts over at a.
    for (const char* expected : {"a", "b", "c", "a"}) {
        Boot();
        EXPECT_EQ(WorldGraphManager::Level->Handle()->GUID(), expected);
        WorldGraphManager::TryCompleteLevel();
    }
    EXPECT_EQ(SceneManagerModelInterface(Levels()).CompletedLevelsCount.Value(), 4);
}

TEST_F(SceneFlowTest, AfterABrokenLevelOrEnvironmentAnotherCanStillBeLoaded) {
    for (const char* broken : {"b", "sky"}) {
        WriteContent(broken, "objects: [{name: x, components: [Nonsense]}]");
        Boot();
        WorldGraphManager::CurrentManager()->LoadLevel(Assets::Load<SceneHandle>("levels/graph#b"));
        Settle();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(".yaml:1"), HasSubstr("Level b could not be loaded")));
        // The next level is c, so b counts as the current level even though its load failed; from
        // a the next would be b.
        WorldGraphManager::TryLoadNextLevel();
        Settle();
        EXPECT_EQ(Loaded(), "scenes/boot scenes/main c");
    }
}

TEST_F(SceneFlowTest, TheViewsFindTheShippedMembersByTheirHashes) {
    GameEventsInterface events(Assets::Load<DataModel>("models/game_events"));
    EXPECT_EQ(&events.LevelStarted().Invoked(),
              &Assets::Load<DataModelEvent<>>("models/game_events#LevelStarted").Invoked());
    EXPECT_EQ(&events.LevelFailed().Invoked(),
              &Assets::Load<DataModelEvent<>>("models/game_events#LevelFailed").Invoked());
    // A model of another kind is reported in three errors, and nothing is thrown.
    events.SetModel(&Levels());
    EXPECT_EQ(TakeErrors().size(), 3u);
}

TEST_F(SceneFlowTest, ALevelButtonFadesWhileItCannotActAndTheOverlayLogsTheEvents) {
    WriteContent("scenes/main", R"(
objects:
  - {name: next, components: [Button, CanvasGroup, WorldGraphEventInvokeButton: {_type: LoadNext}]}
  - {name: overlay, components: [WorldGraphManagerGUI]})");
    Start(kBootScene);
    // No level is loaded before the first frames, so the button is faded.
    EXPECT_EQ(At<CanvasGroup>("next").Alpha(), 0.5f);
    for (int click = 0; click < 2; ++click) {
        Settle();
        EXPECT_EQ(At<CanvasGroup>("next").Alpha(), 1);
        At<Button>("next").Click();
    }
    Settle();
    EXPECT_EQ(WorldGraphManager::Level->Handle()->GUID(), "c");
    // Two clicks lead from a over b to c, where no next level is left.
    EXPECT_FALSE(At<CanvasGroup>("next").IsInteractable());
    const char* line = "<b><color=yellow>levels</color></b>: After level loaded. Handle c (SceneHandle), scene c";
    EXPECT_THAT(Messages(), Contains(testing::Field(&LogMessage::text, line)));
}

}  // namespace
}  // namespace framework

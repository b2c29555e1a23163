/*
 * Checks how a GameObserversManager starts the observers below it and passes game events on to
 * them. The observers append to one static log, so a single string proves both who was called and
 * in what order.
 */
#include "game/progression/observers/game_observers_manager.h"

#include "framework/scene_flow/world_graph_manager.h"
#include "game/level_play/sections/sections_manager.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

/// Writes what it hears into one shared log.
class RecordingObserver : public GameObserver {
public:
    static void Describe(TypeBuilder<RecordingObserver>& type) { type.Base<GameObserver>(); }

    static inline std::string log;

    void Init() override { Note("init"); }
    void LateInit() override { Note("late"); }
    void OnBeforeLevelLoad() override { Note("load"); }
    void OnLevelFailed() override { Note("failed"); }
    void OnAfterLevelCompletion() override { Note("won"); }

private:
    void Note(std::string_view what) { log += fmt::format("{}.{} ", Node().Name(), what); }
};

// Makes the type known by name, so that the content below can list it as a component.
const RegisterTypes<RecordingObserver, GameObserver> kTypes;

class GameObserversManagerTest : public EngineTest {
protected:
    GameObserversManagerTest() {
        Start();
        // The log is static and outlives a test, so it is emptied before the objects load and
        // write to it.
        RecordingObserver::log.clear();
        LoadObjects(R"(
- name: observers
  components: [GameObserversManager: {_gameEvents: models/game_events}]
  children:
    - {name: a, components: [RecordingObserver]}
    - {name: off, active: false, components: [RecordingObserver]}
    - {name: b, components: [RecordingObserver]}
)");
    }
};

TEST_F(GameObserversManagerTest, StartsTheActiveObserversInTwoPassesAndRelaysInHierarchyOrder) {
    // Both init calls come before the first late call, so by LateInit each active observer has had
    // its Init. The inactive one is left out of both passes.
    EXPECT_EQ(RecordingObserver::log, "a.init b.init a.late b.late ");
    auto& manager = At<GameObserversManager>("observers");
    EXPECT_EQ(manager.TryGetObserver<GameObserver>(), &At<RecordingObserver>("observers/a"));
    EXPECT_EQ(manager.TryGetObserver<SectionsManager>(), nullptr);

    RecordingObserver::log.clear();
    SectionsManager::LevelFailed->Raise();
    EXPECT_EQ(RecordingObserver::log, "a.failed b.failed ");

    Destroy(At("observers"));
    RunFrames();
    RecordingObserver::log.clear();
    SectionsManager::LevelFailed->Raise();
    EXPECT_EQ(RecordingObserver::log, "");
}

}  // namespace
}  // namespace game

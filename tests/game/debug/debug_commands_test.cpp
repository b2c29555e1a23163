/*
 * Plays the real game through taps and checks that each command of the debug panel changes the
 * game's state. SetUp writes a small level of three linked sections with one robot each, starts
 * the boot scene, raises LevelStarted and opens the panel. The tests then tap buttons by their
 * labels with Tap and read the outcome from game objects and saved models. The panel stays on the
 * tab last opened, so the order of taps matters.
 */
#include "framework/data_model/members/member_types.h"
#include "framework/debug_panel/console/logger.h"
#include "framework/debug_panel/debug_panel.h"
#include "framework/scene_flow/world_graph_manager.h"
#include "game/integrations/adverts/ads_manager.h"
#include "game/integrations/publisher/larkspan.h"
#include "game/level_play/sections/level_section.h"
#include "game/progression/items/saves/items_opening_save.h"
#include "game/progression/items/saves/items_save.h"
#include "game/progression/items/saves/saving_extentions.h"
#include "tests/support/driving/tap_point.h"
#include "tests/support/game_test.h"

namespace game {
namespace {

/// The whole game, with a level of three sections under way and the panel opened by three fingers.
struct DebugCommands : GameTest {
    void SetUp() override {
        // The content is written before the scene starts, so that the level is built from it. The
        // sections are linked a to b to c, and a is the starting one.
        WriteContent("levels/level_01", R"(
objects:
  - {from: level/base}
  - {name: a, from: fight, set: {LevelSection._startSection: true, SectionTransition._connectedSection: /b}}
  - {name: b, from: fight, position: [0, 0, 22], set: {SectionTransition._connectedSection: /c}}
  - {name: c, from: fight, position: [0, 0, 44]})");
        WriteContent("fight",
                     "{from: level/section, children: [{from: level/kit/platform}, {from: characters/robot, position: "
                     "[0, 0, 11]}]}");
        Larkspan::SetGdprKey(1);
        Start(kBootScene);
        RunSeconds(1);
        Assets::Load<VoidEvent>("models/game_events#LevelStarted").Invoke();
        finger.TapWith(3);
        ASSERT_TRUE(At<DebugPanel>("debug_panel").IsDrawing());
    }

    void Tap(std::initializer_list<const char*> names) {
        // Each tap point is looked up when its turn comes, because tapping a tab may be what
        // brings up the next button. The half second afterwards lets the game react.
        for (const char* name : names) finger.Tap(TapPointOf(name));
        RunSeconds(0.5f);
    }

    static int Value(const char* member) { return Assets::Load<IntProperty>(member).Value(); }
    static std::string Level() { return WorldGraphManager::Level->Handle()->GUID(); }
};

TEST_F(DebugCommands, CompleteLevelCompletesOnceAndLeavesTheNextLevelAlone) {
    Tap({"Level", "Complete level"});
    EXPECT_EQ(Value("models/levels#CompletedLevelsCount"), 1);
    // One robot in each of the three sections: completing the level counts them all, not just
    // those of the active section.
    EXPECT_EQ(Value("models/play#LevelKills"), 3);

    Tap({"Reload"});
    // After a reload the level waits for this event again, as it did in SetUp.
    Assets::Load<VoidEvent>("models/game_events#LevelStarted").Invoke();
    Tap({"Kill mobs"});
    // With its mobs dead the section ends at once, and the next becomes active only after some
    // time, hence the wait.
    EXPECT_FALSE(LevelSection::ActiveSection());
    ASSERT_TRUE(RunUntil([] { return At<LevelSection>("b").Active(); }));
    Tap({"Skip platform"});
    EXPECT_TRUE(At<LevelSection>("c").Active());
    // Skipping on to the last section must not count as a second completion.
    EXPECT_EQ(Value("models/levels#CompletedLevelsCount"), 1);

    Tap({">"});
    EXPECT_EQ(Level(), "level_02");
    Tap({"<"});
    EXPECT_EQ(Level(), "level_01");
}

TEST_F(DebugCommands, ThePlayersCommandsActAndTouchesForThePanelShootNothing) {
    EXPECT_TRUE(Weapon().CurrentRopes().IsEmpty());
    Tap({"Misc", "Player invinciblity"});
    EXPECT_TRUE(Player::Invincible().Value());
    // Still no rope, although the fingers have touched the screen several times: the panel took
    // those touches.
    EXPECT_TRUE(Weapon().CurrentRopes().IsEmpty());

    TapAt({0, 0, 3});
    EXPECT_FALSE(Weapon().CurrentRopes().IsEmpty());
    Tap({"Destroy ropes", "Kill player"});
    EXPECT_TRUE(Weapon().CurrentRopes().IsEmpty());
    EXPECT_TRUE(ThePlayer().Dead());
    // The command kills the player in spite of invincibility and leaves that setting on.
    EXPECT_TRUE(Player::Invincible().Value());
}

TEST_F(DebugCommands, ItemsAndCurrenciesChange) {
    Item& item = *Assets::Load<ItemsSave>("saves/items").Query<Item>();
    Tap({"Items", "Close All"});
    EXPECT_FALSE(SavingExtentions::GetOpenedState(item));
    Tap({"Open current item"});
    EXPECT_EQ(Assets::Load<ItemsOpeningSave>("saves/unlocking").Opening().Weapon.Progress(), 1);
    Tap({"Open All"});
    EXPECT_TRUE(SavingExtentions::GetOpenedState(item));

    Tap({"Currencies", "+100", "1K", "10K", "+1", "+1", "-3", "+3"});
    // 100 + 1000 + 10000 = 11100.
    EXPECT_EQ(Value("models/player#AllMoney"), 11100);
    // The keys stop at zero: 1, 2, then -3 gives 0, and +3 gives 3. Without that floor the result
    // would be 2.
    EXPECT_EQ(Value("models/player#AllKeys"), 3);
}

TEST_F(DebugCommands, AdvertsCanBeAskedForAndTheConsoleFills) {
    Tap({"CONSOLE"});
    EXPECT_GT(At<Logger>("debug_panel").CurrentLogsCount(), 0);
    Tap({"Clear"});
    EXPECT_EQ(At<Logger>("debug_panel").CurrentLogsCount(), 0);

    Tap({"COMMANDS", "Integrations", "Request inter"});
    EXPECT_TRUE(AdsManager::Instance()->IsShowingInterstitial());
}

}  // namespace
}  // namespace game

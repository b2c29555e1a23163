/*
 * Plays whole levels to check how sections follow one another and how a level ends: completed,
 * failed or misconfigured. A test boots a level, subscribes its counters, begins the level and
 * then kills robots or the player to move things on. Outcomes are read from the shared play data,
 * from the raised events and from the log. Expected errors are collected with TakeErrors and
 * compared.
 */
#include "game/fighters/melee/character_follower.h"
#include "tests/game/level_play/sections/level_test.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

class SectionsManagerTest : public LevelTest {
protected:
    // The damage names c1 as its dealer, so the level must contain a c1; it may already be dead.
    void KillPlayer() { ThePlayer().TakeDamage(Damage::Infinity(Robot("c1"))); }

    /// Counts how often a list is raised from now on.
    std::shared_ptr<int> Count(CallbackList<>& list) {
        // The callback shares ownership of the count, so the number outlives this function. The
        // player is the listener, so the level has to be booted first.
        auto count = std::make_shared<int>();
        list.Subscribe(&ThePlayer(), [count] { ++*count; });
        return count;
    }
};

TEST_F(SectionsManagerTest, LeadsThePlayerThroughTheSectionsToTheLevelsEnd) {
    BootLevel(kThreeSections);
    const auto transitions = Count(*SectionsManager::TransitionEnded);
    // A robot has no target until its own section is active, which is why b1 still has none after
    // the level begins.
    EXPECT_FALSE(At<CharacterFollower>("a/a1").Target());
    BeginLevel();
    EXPECT_TRUE(At<CharacterFollower>("a/a1").Target());
    EXPECT_FALSE(At<CharacterFollower>("b/b1").Target());
    EXPECT_NEAR(SectionsManager::CurrentSectionEnemiesBounds().center.z, 11, 0.5);

    Kill({"a1"});
    // Activating b by hand has no effect while a still has a living enemy.
    At<LevelSection>("b").Activate();
    EXPECT_TRUE(At<LevelSection>("a").Active());
    Kill({"a2"});
    // Between two sections none is active.
    EXPECT_FALSE(LevelSection::ActiveSection());
    EXPECT_EQ(ValueOf<float>("models/play#LevelProgress"), 0.5f);

    ASSERT_TRUE(RunUntilActive("b"));
    EXPECT_TRUE(At<CharacterFollower>("b/b1").Target());
    // Gives the player time to settle on b's position and facing.
    RunSeconds(1);
    EXPECT_LT(glm::distance(ThePlayer().Node().Position(), At("b").Position()), 0.05f);
    EXPECT_LT(Angle(ThePlayer().Node().Rotation(), At("b").Rotation()), 1);

    Kill({"b1"});
    ASSERT_TRUE(RunUntilActive("c"));
    Kill({"c1"});
    ASSERT_TRUE(RunUntilCompleted());
    // Three sections have only two jumps between them; the end of the last section is counted as
    // well.
    EXPECT_EQ(*transitions, 3);
    EXPECT_THAT(Messages(), Contains(Field(&LogMessage::text, HasSubstr("WIN</color>"))));

    const auto deaths = Count(GameEvent("PlayerDied").Invoked());
    // Once the level is won, a death no longer raises PlayerDied.
    KillPlayer();
    EXPECT_EQ(*deaths, 0);
}

TEST_F(SectionsManagerTest, EnemiesThatDieEarlyCountOnceAndTheirSectionsClearOnArrival) {
    BootLevel(kThreeSections);
    BeginLevel();
    // These kills count at once, although their sections are not active. The total of 4 at the end
    // shows that arrival does not count them again.
    Kill({"b1", "c1"});
    EXPECT_EQ(Kills(), 2);
    EXPECT_TRUE(At<LevelSection>("a").Active());
    Kill({"a1", "a2"});
    EXPECT_TRUE(RunUntilCompleted());
    EXPECT_EQ(Kills(), 4);
}

TEST_F(SectionsManagerTest, ALevelWithoutEnemiesEndsOnceItIsStarted) {
    BootLevel("\n  - {from: level/section, set: {LevelSection._startSection: true}}");
    // Having no enemies is not enough: the level waits for LevelStarted before it can end.
    EXPECT_FALSE(RunUntilCompleted(3));
    BeginLevel();
    EXPECT_TRUE(RunUntilCompleted());
    EXPECT_EQ(ValueOf<float>("models/play#LevelProgress"), 0);
}

TEST_F(SectionsManagerTest, APlayerWhoIsDeadAtTheEndCompletesTheLevelOnBeingRevived) {
    BootLevel(kThreeSections);
    BeginLevel();
    // b1 dies ahead of time, so b clears on arrival and the player goes straight on to c.
    Kill({"a1", "a2", "b1"});
    ASSERT_TRUE(RunUntilActive("c"));
    Kill({"c1"});
    KillPlayer();
    // Completion is held back while the player is dead, and then follows the revival almost at
    // once.
    EXPECT_FALSE(RunUntilCompleted(4));
    ThePlayer().Revive();
    EXPECT_TRUE(RunUntilCompleted(0.1f));
}

TEST_F(SectionsManagerTest, ARejectedReviveFailsTheLevel) {
    BootLevel(kThreeSections);
    BeginLevel();
    const auto deaths = Count(GameEvent("PlayerDied").Invoked());
    const auto failures = Count(GameEvent("LevelFailed").Invoked());
    KillPlayer();
    // Dying alone does not fail the level, since a revival is still on offer; the rejection does.
    EXPECT_EQ(*deaths, 1);
    EXPECT_EQ(*failures, 0);
    ThePlayer().RejectRevive();
    EXPECT_EQ(*failures, 1);
    EXPECT_THAT(Messages(), Contains(Field(&LogMessage::text, HasSubstr("FAIL</color>"))));

    // The level's run is already over, so a second rejection has no start time to measure from.
    // The message is compared whole, spelling included.
    ThePlayer().RejectRevive();
    EXPECT_THAT(TakeErrors(), ElementsAre("Can't meassure level duration, level hasn't been started"));
}

TEST_F(SectionsManagerTest, ASkipSnapsOnceAndStaysInItsLevel) {
    BootLevel(kThreeSections);
    BeginLevel();
    SectionsManager::SetNextTransitionImmediate(true);
    Kill({"a1", "a2"});
    // 0.2 s is far too short for a walk and a jump, so the player must have been snapped over. The
    // request is used up by that one transition.
    ASSERT_TRUE(RunUntilActive("b", 0.2f));
    EXPECT_TRUE(At<LevelSection>("b").CurrentActors().Contains(&ThePlayer()));
    EXPECT_FALSE(SectionsManager::NextTransitionImmediate());

    // This request is still unused when the level reloads, and the reload has to clear it.
    SectionsManager::SetNextTransitionImmediate(true);
    WorldGraphManager::TryReloadLevel();
    RunSeconds(1);
    EXPECT_TRUE(At<LevelSection>("a").Active());
    EXPECT_FALSE(SectionsManager::NextTransitionImmediate());
    EXPECT_EQ(Kills(), 0);
}

TEST_F(SectionsManagerTest, ReportsALevelWithoutAStart) {
    BootLevel("\n  - {from: level/section}");
    // The error is there after loading, without the level having begun.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no start section")));
}

TEST_F(SectionsManagerTest, ReportsAJumpToNoSection) {
    // The jump has an end point but no section there to select, so the error is logged and
    // TransitionEnded is not raised.
    BootLevel(R"(
  - {from: level/section, set: {LevelSection._startSection: true, SectionTransition._transition._endPoint: /end}}
  - {name: end, position: [0, 0, 9]})");
    const auto transitions = Count(*SectionsManager::TransitionEnded);
    BeginLevel();
    RunSeconds(4);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Transition to section don't led to selection of new section")));
    EXPECT_EQ(*transitions, 0);
}

}  // namespace
}  // namespace game

/*
 * Checks what a robot shows of its state: its face, its health bar and the effects of its death.
 * Hits and ropes go in through the health component, and the tests read which scene objects are
 * active and how opaque the bar is after a given time.
 */
#include "engine/ui/graphics/canvas_group.h"
#include "framework/core/pools/poolable_particle.h"
#include "framework/data_model/applicators/progress_bar_applicator.h"
#include "game/fighters/feedback/character_health_bar.h"
#include "tests/support/robot_test.h"

namespace game {
namespace {

using robots::FixedPoint;
using robots::Tie;
using CharacterFeedbackTest = RobotTest;

// Joins the names of the active faces in a fixed order. Two faces shown at once would give a text
// such as "angryhurt", so comparing with one name also proves that the others are hidden.
std::string Faces(const robots::Robot& robot) {
    std::string shown;
    for (const char* face : {"angry", "hurt", "dead"}) {
        if (robot.root->Find(fmt::format("**/face_{}", face))->IsActive()) shown += face;
    }
    return shown;
}

TEST_F(CharacterFeedbackTest, WincesForASecondAfterTheLastHitOrRope) {
    const Robot robot = AddRobot();
    EXPECT_EQ(Faces(robot), "angry");
    robot.Health().TakeDamage(Hit(1));
    RunSeconds(0.7f);
    Tie(FixedPoint(kUp), robot.PointOn(Chest), false);
    RunSeconds(0.7f);
    // This is 1.4 s after the hit but 0.7 s after the rope, which restarted the second even though
    // it is unfinished.
    EXPECT_EQ(Faces(robot), "hurt");
    RunSeconds(0.5f);
    EXPECT_EQ(Faces(robot), "angry");
}

TEST_F(CharacterFeedbackTest, KeepsTheDeadFaceWhenRoped) {
    const Robot robot = AddRobot();
    robot.Health().TakeDamage(Hit(1));
    robot.Health().TakeDamage(Damage::Infinity());
    // A rope alone brings up the hurt face, so it must not replace the dead one, nor may the hurt
    // face's end bring back the angry one.
    Tie(FixedPoint(kUp), robot.PointOn(Chest), false);
    EXPECT_EQ(Faces(robot), "dead");
    RunSeconds(2);
    EXPECT_EQ(Faces(robot), "dead");
}

TEST_F(CharacterFeedbackTest, TheBarShowsAboveTheBodyForAWhileAfterAHit) {
    const Robot robot = AddRobot();
    const CanvasGroup& group = robot.Get<CanvasGroup>();
    const SceneObject& bar = robot.Get<CharacterHealthBar>().Node();
    EXPECT_EQ(group.Alpha(), 0);
    robot.Health().TakeDamage(Hit(25));
    RunSeconds(1.5f);
    EXPECT_GT(group.Alpha(), 0.95f);
    EXPECT_EQ(robot.Get<ProgressBarApplicator>().Progress(), 0.75f);
    EXPECT_NEAR(bar.Position().y, 1.8f, 0.1f);
    RunSeconds(2);
    EXPECT_LT(group.Alpha(), 0.05f);
    robot.Health().TakeDamage(Damage::Infinity());
    // Death hides the bar at once, without waiting for a fade.
    EXPECT_FALSE(bar.IsActive());
}

TEST_F(CharacterFeedbackTest, EachDeathPlaysAHitAndAKillEffect) {
    for (const Robot& robot : {AddRobot(), AddRobot({3, 0, 0})}) robot.Health().TakeDamage(Damage::Infinity());
    const auto effects = Scenes::FindComponents<PoolableParticle>();
    // Two robots with two effects each. Inactive effects are left out of the count.
    EXPECT_EQ(std::ranges::count(effects, true, &Component::IsActiveAndEnabled), 4);
}

}  // namespace
}  // namespace game

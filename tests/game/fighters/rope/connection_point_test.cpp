/*
 * Checks that a point on a robot's bone is dynamic and leads back to that bone's part as its agent
 * and to the robot's character.
 */
#include "tests/support/robot_test.h"

namespace game {
namespace {

using ConnectionPointTest = RobotTest;

TEST_F(ConnectionPointTest, APointOnABoneKnowsItsAgentAndItsCharacter) {
    const Robot robot = AddRobot();
    const ConnectionPoint point = robot.PointOn(Head);
    EXPECT_TRUE(point.IsDynamic);
    EXPECT_EQ(point.Agent.Get(), &robot.Part(Head));
    EXPECT_EQ(point.Character.Get(), &robot.Get<Character>());
}

}  // namespace
}  // namespace game

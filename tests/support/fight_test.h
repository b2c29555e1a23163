#pragma once

#include "tests/support/game_test.h"
#include "tests/support/robots.h"

namespace game {

/// The player on its range, with robots to shoot at.
class FightTest : public GameTest {
public:
    using enum HumanoidBone;
    using Robot = robots::Robot;

    /// One that has started and faces the player, but waits.
    Robot AddRobot(const Vec3& at) {
        const Robot robot = Robot::Add(at);
        RunFrames(3);
        return robot;
    }

    void TapOn(const Robot& robot, HumanoidBone bone) { TapAt(robot.Body(bone).WorldCenterOfMass()); }
};

}  // namespace game

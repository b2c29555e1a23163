#pragma once

#include "tests/support/engine_test.h"
#include "tests/support/robots.h"

namespace game {

/// A wide floor at height 0 to put robots on.
class RobotTest : public EngineTest {
public:
    using enum HumanoidBone;
    using Robot = robots::Robot;

    RobotTest() { Reset(); }

    void Reset() {
        Start();
        robots::AddBlock({0, -1, 0}, {200, 2, 200});
    }

    /// A robot that has started, facing -z. `set` overrides its template, as in a scene.
    Robot AddRobot(const Vec3& at = Vec3(0), std::string_view set = "", float scale = 1) {
        const std::string name = fmt::format("robot_{}", ++_robotCount);
        LoadObjects(
            fmt::format("- {{name: {}, from: characters/robot, position: [{}, {}, {}], rotation: [0, 180, 0], "
                        "scale: {}, set: {{{}}}}}",
                        name, at.x, at.y, at.z, scale, set));
        RunFrames(3);
        return {At(name)};
    }

    static Damage Hit(float amount, bool bypass = true) { return {amount, bypass, Vec3(0), nullptr, false}; }

private:
    int _robotCount = 0;
};

}  // namespace game

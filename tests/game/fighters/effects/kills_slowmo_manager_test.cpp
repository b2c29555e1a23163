/*
 * Kills three robots in a row for each setting and records which deaths slow the game.
 */
#include "tests/support/robot_test.h"

namespace game {
namespace {

using KillsSlowmoTest = RobotTest;

TEST_F(KillsSlowmoTest, EveryNthKillSlowsTheGame) {
    // The sign is ignored, so -2 means every second kill; 0 turns the effect off.
    for (const auto& [every, expected] : {std::pair(1, "sss"), {-2, ".s."}, {0, "..."}}) {
        Reset();
        LoadObjects(
            fmt::format("- {{name: a, components: [KillsSlowmoManager: {{_triggerSlowmoEachNKills: {}}}]}}", every));
        std::string seen;
        for (int kill = 0; kill < 3; ++kill) {
            AddRobot(Vec3(kill * 3, 0, 0)).Health().TakeDamage(Damage::Infinity());
            RunFrames(2);
            seen += Time::Scale() < 0.5f ? 's' : '.';
            // Lets the slowdown end, so that it isn't counted for the next kill.
            RunSeconds(0.6f);
        }
        EXPECT_EQ(seen, expected);
    }
}

}  // namespace
}  // namespace game

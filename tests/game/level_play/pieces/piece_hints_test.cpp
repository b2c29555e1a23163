#include "tests/game/level_play/sections/level_test.h"

namespace game {
namespace {

class PieceHintsTest : public LevelTest {
protected:
    void SetUp() override {
        BootLevel(R"(
  - name: a
    from: level/section
    set: {LevelSection._startSection: true, SectionTransition._connectedSection: /b}
    children:
      - {from: level/kit/platform}
      - {name: lever, from: pieces/lever, position: [-2, 0, 8]}
      - {name: drone, from: pieces/drone, position: [2, 3.5, 10]}
      - {name: a1, from: characters/robot, position: [0, 0, 11]}
  - name: b
    from: level/section
    position: [4, 1, 21]
    children: [{from: level/kit/platform}, {name: b1, from: characters/robot, position: [0, 0, 11]}]
)");
    }

    static bool Shows(std::string_view hint) { return At(hint).IsActive(); }
};

// A hint stands for something worth roping now: not before its section's fight, and not once the section is cleared.
TEST_F(PieceHintsTest, ShowOnlyWhileTheirSectionFights) {
    constexpr std::string_view kHints[] = {"a/lever/arm/world_hint/canvas", "a/drone/model/world_hint/canvas"};
    for (const std::string_view hint : kHints) EXPECT_FALSE(Shows(hint)) << hint;

    BeginLevel();
    ASSERT_TRUE(RunUntilActive("a"));
    for (const std::string_view hint : kHints) EXPECT_TRUE(Shows(hint)) << hint;

    Kill({"a1"});
    RunFrames(2);
    for (const std::string_view hint : kHints) EXPECT_FALSE(Shows(hint)) << hint;
}

}  // namespace
}  // namespace game

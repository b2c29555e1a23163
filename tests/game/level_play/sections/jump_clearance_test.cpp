#include "game/level_play/sections/jump_clearance.h"

#include "tests/game/level_play/sections/level_test.h"

namespace game {
namespace {

class JumpClearanceTest : public LevelTest {};

// The dead under the jump and a loose prop on the floor ahead of the landing go; a prop out to the side of the
// jump stays, and so does a living robot where the player lands.
TEST_F(JumpClearanceTest, TheJumpClearsTheLooseAndSparesTheLiving) {
    BootLevel(R"(
  - name: a
    from: level/section
    set: {LevelSection._startSection: true, SectionTransition._connectedSection: /b}
    children:
      - {from: level/kit/platform_wide}
      - {name: under, from: characters/robot, position: [0.5, 0, 6]}
      - name: aside
        position: [-4.5, 0.3, -1.5]
        layer: props
        components: [Rigidbody, SphereCollider: {_radius: 0.3}]
  - name: b
    from: level/section
    position: [4, 1, 21]
    rotation: [0, 30, 0]
    children:
      - {from: level/kit/platform}
      - {name: greeter, from: characters/robot, position: [1.5, 0, 3.5], rotation: [0, 180, 0]}
      - name: shield
        position: [-1, 0.3, 2.5]
        layer: props
        components: [Rigidbody, SphereCollider: {_radius: 0.3}]
)");
    BeginLevel();
    RunFrames(30);
    Kill({"under"});
    ASSERT_TRUE(RunUntilActive("b"));
    RunFrames(30);

    EXPECT_FALSE(At("a/under").IsActive());
    EXPECT_FALSE(At("b/shield").IsActive());
    EXPECT_TRUE(At("a/aside").IsActive());
    EXPECT_TRUE(At("b/greeter").IsActive());
    EXPECT_EQ(At("b/greeter").LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace game

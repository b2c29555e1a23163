/*
 * Checks the route between two sections: the shape of the built path and where its jump events
 * fall, what the jump does to ropes and shooting, a path authored in content, and the box that a
 * section fits around its colliders. The shape and box tests load bare objects; the others play a
 * booted level.
 */
#include "game/level_play/sections/section_transition.h"

#include "engine/physics/colliders/basic_colliders.h"
#include "game/level_play/weapon/player_weapon_controller.h"
#include "tests/game/level_play/sections/level_test.h"

namespace game {
namespace {

class SectionTransitionTest : public LevelTest {};

TEST_F(SectionTransitionTest, TheWalkBendsTowardsTheFacingAndTheJumpRises) {
    LoadObjects(R"(
- {name: take_off, position: [-4, 0, 0]}
- {name: landing, position: [-12, 0, 0]}
- name: walker
  components: [SectionTransition: {_transition: {type: TwoPointTransition, _startPoint: /take_off, _endPoint: /landing}}]
)");
    const TransitionPath path = At<SectionTransition>("walker").BuildPath(At("walker"));
    // The walker faces +z while the take-off lies at -x, so the walk swings out to z = 1.8 on its
    // way. The jump spans x = -4 to -12 and is 2 high halfway, at -8.
    for (const Vec3& point : {Vec3(-2, 0, 1.8f), Vec3(-4, 0, 0), Vec3(-8, 2, 0), Vec3(-12, 0, 0)})
        EXPECT_LT(glm::distance(path.Path.ClosestPoint(point), point), 1e-3f) << point.x;
    const float takeOff = path.TryGetEvent(TransitionEventType::JumpStarted)->TimeAtPath;
    EXPECT_LT(glm::distance(path.Path.PointAtTime(takeOff), Vec3(-4, 0, 0)), 1e-3f);
    EXPECT_NEAR(path.TryGetEvent(TransitionEventType::JumpEnded)->TimeAtPath, 1, 1e-4);
}

TEST_F(SectionTransitionTest, TheJumpLetsTheRopesGoAndTakesAboutTwoSeconds) {
    // The aim surface is added because these taps come through the screen; the default screens
    // have none.
    BootLevel(kThreeSections, "{name: screens, components: [Canvas], children: [{from: player/aim_surface}]}");
    BeginLevel();
    const auto& weapon = ThePlayer().Node().RequireComponent<PlayerWeaponController>();
    // The first two taps finish one rope and the third starts another, which makes 2.
    for (const float x : {0.2f, 0.8f, 0.5f}) finger.Tap(Vec2(x, 0.35f) * Screen::Size());
    ASSERT_EQ(weapon.CurrentRopes().Count(), 2u);

    Kill({"a1", "a2"});
    // Fire is held from the start of the walk, and the half rope is already gone by then. The
    // finished rope goes by the time the player is above y = 1, the height of b, which happens
    // only in the jump.
    ASSERT_TRUE(RunUntil([&] { return !weapon.CanShoot(); }));
    const double start = Time::Now();
    EXPECT_EQ(weapon.CurrentRopes().Count(), 1u);
    ASSERT_TRUE(RunUntil([] { return ThePlayer().Node().Position().y > 1; }));
    EXPECT_TRUE(weapon.CurrentRopes().IsEmpty());
    ASSERT_TRUE(RunUntil([&] { return weapon.CanShoot(); }));
    EXPECT_NEAR(Time::Now() - start, 2, 0.4);
}

TEST_F(SectionTransitionTest, AnAuthoredPathCarriesThePlayer) {
    BootLevel(R"(
  - from: level/path_section
    set:
      LevelSection._startSection: true
      SectionTransition._connectedSection: /b
      ./take_off:PathComponent._points: [[0, 0, 1], [-6, 5, 10], [0, 0, 21]]
  - {name: b, from: level/section, position: [0, 0, 21]}
)");
    BeginLevel();
    // Both ends lie at x = 0, so only a player who follows the authored middle point at -6 gets
    // past -5.
    EXPECT_TRUE(RunUntil([] { return ThePlayer().Node().Position().x < -5; }));
    EXPECT_TRUE(RunUntilCompleted());
    EXPECT_LT(glm::distance(ThePlayer().Node().Position(), At("b").Position()), 0.05f);
}

TEST_F(SectionTransitionTest, ASectionFitsItsBoxInItsOwnAxes) {
    LoadObjects(R"(
- name: a
  from: level/section
  position: [5, 0, 0]
  rotation: [0, 90, 0]
  children: [{name: block, position: [0, 0, 4], components: [BoxCollider: {_size: 2}]}]
)");
    At<LevelSection>("a").AdjustCollider(LevelSection::BoundsDetectionMode::Colliders);
    // The block spans 3 to 5 along the section's own z, and the box reaches back to the origin,
    // hence 5. World axes would swap x and z here, because the section is turned by 90 degrees.
    EXPECT_LT(glm::distance(At<BoxCollider>("a").Size(), Vec3(2, 2, 5)), 0.1f);
    EXPECT_TRUE(At<LevelSection>("a").Contains(At("a/block").Position()));
}

}  // namespace
}  // namespace game

/*
 * Checks the animation side of robots: clip overrides belong to one character, and a rig left by a
 * dead robot is handed to the next in a fresh state. Clips are compared by address, so the tests
 * rely on loading the same asset twice giving the same object.
 */
#include "game/fighters/melee/character_combat.h"
#include "tests/support/robot_test.h"

namespace game {
namespace {

using AnimationsControllerTest = RobotTest;

AnimationClip* Clip(std::string_view name) {
    return &Assets::Load<AnimationClip>(fmt::format("characters/robot/clips/{}", name));
}

TEST_F(AnimationsControllerTest, AnOverrideHoldsForOneCharacterUntilItIsReset) {
    const Robot one = AddRobot(Vec3(0),
                               "CharacterKinematicRagdoll._kinematicWalking: "
                               "{OverrideClip: characters/robot/clips/hit, OverrideSpeed: true, Speed: 3}");
    const Robot other = AddRobot({3, 0, 0});
    Animator& animator = one.Ragdoll().AnimationRig().GetAnimator();
    EXPECT_EQ(animator.Controller()->ClipFor(Clip("walk")), Clip("hit"));
    EXPECT_EQ(other.Ragdoll().AnimationRig().GetAnimator().Controller()->ClipFor(Clip("walk")), Clip("walk"));

    ImplicitClipOverride walk;
    walk.Init(Clip("walk"), 0);
    // Resetting brings back the clip alone; the speed of 3 set by the same override remains.
    one.Get<AnimationsController>().ResetClipOverride(walk);
    EXPECT_EQ(animator.Controller()->ClipFor(Clip("walk")), Clip("walk"));
    EXPECT_EQ(animator.GetFloat("Speed"), 3);

    walk.Init(Clip("flail"), 0);
    EXPECT_THROW(one.Get<AnimationsController>().SetClipOverride(walk), Failure);
}

TEST_F(AnimationsControllerTest, ADeadCharactersRigServesTheNextAsNew) {
    const Robot first = AddRobot();
    // Held beyond the first robot's life, to compare it with the rig that the second one gets.
    const Ref<RigController> rig = first.Ragdoll().AnimationRig();
    first.Health().TakeDamage(Damage::Infinity());
    RunSeconds(1);
    Destroy(first.root);
    RunFrames();

    const Robot second = AddRobot();
    EXPECT_EQ(rig, &second.Ragdoll().AnimationRig());
    EXPECT_EQ(rig->GetAnimator().StateName(), "Idle");
    // A second receiver would mean that the first robot's had stayed on the rig.
    EXPECT_EQ(rig->Node().GetComponentsInChildren<CharacterCombat::Reciever>().size(), 1u);
}

}  // namespace
}  // namespace game

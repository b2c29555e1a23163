/*
 * Runs a small state machine, written as content, on two equal rigs and checks the bones, events
 * and root motion that come of it. The fixture writes the clips, the machine and the rig before it
 * loads the objects, since each names the one before. Clip events call methods of a component on
 * the rig by name, and a state behaviour notes its calls in that same component, so the tests read
 * counts and lists from there. A frame lasts a sixtieth of a second unless a test gives another
 * length.
 */
#include "engine/animation/animator.h"

#include "engine/animation/states/clip_override_set.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct ClipEars : Component {
    static void Describe(TypeBuilder<ClipEars>& type) {
        type.Method(
            "Step", +[](ClipEars& ears) { ++ears.steps; });
        // The subscribers are called before the blow is counted, and still inside the animator's
        // event.
        type.Method(
            "Blow", +[](ClipEars& ears) { ears.blown.Raise(), ++ears.blows; });
    }

    int steps = 0;
    int blows = 0;
    std::vector<std::string> told;
    CallbackList<> blown;
};

struct TellingBehaviour : StateBehaviour {
    void OnStateEnter(Animator& animator) override { Tell(animator, "enter"); }
    void OnStateMove(Animator& animator) override { Tell(animator, "move"); }
    void OnStateExit(Animator& animator) override { Tell(animator, "exit"); }
    static void Tell(Animator& animator, const char* what) {
        animator.Node().RequireComponent<ClipEars>().told.emplace_back(what);
    }
};

// The rig and the machine below name these types in their text, so they must be registered before
// that content is loaded.
const RegisterTypes<ClipEars, TellingBehaviour> kTypes;

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        // At normal speed a loop lasts 0.2 seconds and raises Step twice, at its start and
        // halfway. The single key holds the hips one unit up, so their height shows the weight of
        // the walk.
        WriteContent("walk", R"({type: AnimationClip, loop: true, length: 0.2, travel: [0, 0, 2],
            keys: [{pose: {Hips: {move: [0, 1, 0]}}}], events: [{time: 0, call: Step}, {time: 0.1, call: Step}]})");
        // The blow lies on the very last moment of the clip, so it lands only if the strike is
        // played to its end.
        WriteContent("strike", R"({type: AnimationClip, length: 0.5, events: [{time: 0.5, call: Blow}],
            keys: [{pose: {RightHand: {move: [1, 0, 0]}, Hips: {move: [0, -1, 0]}}}]})");
        // The order under anyState matters: with LeftArm set, an Attack meets the conditions of
        // both strikes, and the one listed first is taken.
        WriteContent("machine", R"(
type: AnimationStateMachine
bools: [IsMoving, Dead, LeftArm]
triggers: [Attack]
floats: {Speed: 1}
states:
  - {name: Idle, transitions: [{to: Walk, when: IsMoving and Speed > 0.1, fade: 1}]}
  - {name: Walk, clip: walk, speedParameter: Speed}
  - {name: Strike, clip: strike, transitions: [Idle]}
  - {name: StrikeLeft, clip: strike, mirror: true, behaviours: [TellingBehaviour]}
  - {name: Dead}
anyState:
  - {to: Dead, when: Dead, fade: 1}
  - {to: StrikeLeft, when: Attack and LeftArm and not Dead, fade: 0}
  - {to: Strike, when: Attack and not Dead})");
        WriteContent("rig", R"({name: rig, components: [{Animator: {controller: machine}}, ClipEars],
            children: [{name: Hips, children: [{name: LeftHand}, {name: RightHand}]}]})");
        // The second rig shares the machine and the clips, and shows that what is set on one
        // animator stays there.
        LoadObjects("[{name: a, from: rig}, {name: b, from: rig}]");
    }

    static Animator& A() { return At<Animator>("a"); }
    static ClipEars& Ears() { return At<ClipEars>("a"); }
    static float HipsHeight(std::string_view rig = "a") { return At(rig).Find("Hips")->LocalPosition().y; }
};

TEST_F(AnimatorTest, FadesByConditionsAndNeverJumpsWhenAFadeIsCutShort) {
    A().SetBool("IsMoving", true);
    A().SetFloat(AnimatorParameterId("Speed"), 0);
    RunFrames();
    EXPECT_EQ(A().StateName(), "Idle");

    // Thirty frames are half of the one-second fade, so the hips are halfway up to the walk's
    // height of 1.
    A().SetFloat("Speed", 1);
    RunFrames(30);
    EXPECT_NEAR(HipsHeight(), 0.5f, 1e-3f);
    EXPECT_EQ(HipsHeight("b"), 0);

    A().SetBool("Dead", true);
    RunFrames();
    // The new fade sets out from the half-blended pose. After one frame of sixty the height is
    // about 0.49, where a jump to the full walk or to rest would give 1 or 0.
    EXPECT_NEAR(HipsHeight(), 0.5f, 0.01f);
    RunSeconds(1);
    EXPECT_EQ(HipsHeight(), 0);
}

TEST_F(AnimatorTest, EachEventIsRaisedOnceAtAnyFrameRate) {
    for (const int frames : {11, 63, 252}) {
        // Switching the rig off and on starts the machine again from Idle, so every frame rate
        // begins alike.
        At("a").SetActive(false);
        At("a").SetActive(true);
        Ears().steps = 0;
        A().SetBool("IsMoving", true);
        A().SetFloat("Speed", 3);
        RunFrames(frames, 1.05f / static_cast<float>(frames));
        // At speed 3, 1.05 seconds play 3.15 seconds of the clip. Step falls at 0, 0.2 and so on
        // to 3.0, and at 0.1, 0.3 and so on to 3.1, 16 times each. With 11 frames, one frame spans
        // more than a whole loop.
        EXPECT_EQ(Ears().steps, 32) << frames;
    }
}

TEST_F(AnimatorTest, ATriggerHeldDownStrikesAgainAndAgainAndAnInterruptedBlowNeverLands) {
    for (int frame = 0; frame < 70; ++frame) {
        A().SetTrigger("Attack");
        RunFrames();
    }
    // Seventy frames are about 1.17 seconds, so blows land at 0.5 and 1.0 and a third strike is
    // under way. Were the trigger to restart a strike that is still playing, none would land.
    EXPECT_EQ(Ears().blows, 2);

    A().SetBool("Dead", true);
    RunSeconds(2);
    EXPECT_EQ(Ears().blows, 2);
}

TEST_F(AnimatorTest, MirroredStatesAndBehaviours) {
    A().SetBool("LeftArm", true);
    A().SetTrigger("Attack");
    RunFrames(2);
    // The clip moves the right hand by +1 in x. Mirrored, the left hand moves by -1 and the right
    // one stays at rest.
    EXPECT_THAT(A().FindBone(HumanoidBone::LeftHand)->LocalPosition(), IsNear(Vec3(-1, 0, 0)));
    EXPECT_THAT(A().FindBone(HumanoidBone::RightHand)->LocalPosition(), IsNear(Vec3(0)));
    EXPECT_EQ(A().FindBone(HumanoidBone::Head), nullptr);

    A().SetBool("Dead", true);
    RunFrames(2);
    // The exit is told within two frames, long before the one-second fade to Dead is over.
    EXPECT_THAT(Ears().told, ElementsAre("enter", "move", "move", "exit"));
}

TEST_F(AnimatorTest, AnOverrideSetChangesOneAnimatorWhileItPlays) {
    auto& set = ClipOverrideSet::Create(*A().Controller(), A());
    A().SetController(set);
    for (const char* rig : {"a", "b"}) At<Animator>(rig).SetBool("IsMoving", true);
    // A little more than the one-second fade, so that the walk has its full weight.
    RunSeconds(1.1f);

    auto& walk = Assets::Load<AnimationClip>("walk");
    auto& strike = Assets::Load<AnimationClip>("strike");
    // The strike is listed once, though two states play it.
    EXPECT_THAT(set.Clips(), ElementsAre(&walk, &strike));
    set.SetOverride(walk, &strike);
    RunFrames();
    // The swapped clip shows in full on the next frame, without a fade.
    EXPECT_EQ(HipsHeight("a"), -1);
    EXPECT_EQ(HipsHeight("b"), 1);

    set.SetOverride(walk, &walk);
    RunFrames();
    EXPECT_EQ(HipsHeight("a"), 1);
}

TEST_F(AnimatorTest, ARigPutAwayByItsOwnEventComesBackAsNew) {
    // The rig is switched off from inside its own animator's update, while the strike holds the
    // hips at -1.
    Ears().blown.Subscribe(&Ears(), [] { At("a").SetActive(false); });
    A().SetFloat("Speed", 5);
    A().SetTrigger("Attack");
    RunSeconds(1);

    EXPECT_EQ(HipsHeight(), 0);
    EXPECT_EQ(A().StateName(), "Idle");
    EXPECT_EQ(A().GetFloat("Speed"), 1);
}

TEST_F(AnimatorTest, RootMotionGoesOnWhileThePoseIsCulled) {
    LoadObjects("[{name: camera, position: [0, 0, 20], components: [Camera]}]");
    A().SetApplyRootMotion(true);
    A().SetCulling(AnimatorCulling::Pose);
    A().SetBool("IsMoving", true);
    RunFrames(60);
    // In one second the walk loops five times, yet the rig moves by 2: travel counts per second,
    // not per loop, and the fade from Idle takes nothing from it.
    EXPECT_THAT(At("a").Position(), IsNear(Vec3(0, 0, 2), 1e-3f));
    EXPECT_EQ(HipsHeight(), 0);

    // From here the camera has the rig in view, and the pose appears at full weight at once, as
    // the fade ran on while it was culled.
    At("camera").SetPosition({0, 0, -20});
    RunFrames();
    EXPECT_EQ(HipsHeight(), 1);
}

TEST_F(AnimatorTest, FaultyMachinesDoNotLoad) {
    int count = 0;
    // In turn: a state that does not exist, a misspelt parameter, a comparison the conditions do
    // not know, and a speed parameter that is not declared.
    for (const char* state : {"transitions: [Nowhere]", "transitions: [{to: A, when: Sped > 1}]",
                              "transitions: [{to: A, when: Speed >= 1}]", "speedParameter: Pace"}) {
        const std::string path = fmt::format("faulty_{}", ++count);
        WriteContent(
            path,
            fmt::format("{{type: AnimationStateMachine, floats: {{Speed: 1}}, states: [{{name: A, {}}}]}}", state));
        EXPECT_THROW(Assets::Load(path), ContentFailure) << state;
    }
}

}  // namespace
}  // namespace engine

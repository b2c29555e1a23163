/*
 * Checks the smaller scene components: singletons, the safe area fitter, world-space UI, animator
 * parameters and particles that fly to a target. The scenes use round coordinates, so expected
 * positions can be worked out by hand. TargetFollowTest shares a scene in which coins fly to a
 * counter at (0, 10, 20), with two cameras 100 apart. Its particle systems do not play by
 * themselves, so the only particles are those a test emits.
 */
#include "engine/animation/animator.h"
#include "engine/platform/screen.h"
#include "engine/ui/layout/ui_rect.h"
#include "framework/data_model/components/component_singleton.h"
#include "framework/data_model/components/particles_target_follow.h"
#include "tests/framework/data_model/model_test.h"

namespace framework {
namespace {

using SmallComponentTest = ModelTest;

struct OnlyLighthouse : ComponentSingleton<OnlyLighthouse> {};

TEST_F(SmallComponentTest, ASecondSingletonDestroysItsObject) {
    WriteContent("single", "{name: single, components: [{ModularSingleton: {_identifier: models/sample#Holder}}]}");
    const Ref<SceneObject> first = Instantiate(Assets::Load<SceneObject>("single"));
    const Ref<SceneObject> second = Instantiate(*first);
    first->AddComponent<OnlyLighthouse>();
    const Ref<SceneObject> third = SceneObject::Create("third").AddComponent<OnlyLighthouse>().Node();
    // By now second repeats the identifier of first, and third repeats its OnlyLighthouse. Both
    // must lose the whole object, not just the component.
    RunFrames();
    EXPECT_FALSE(second || third);
    EXPECT_EQ(first, &Member<ComponentProperty>("Holder").Value()->Node());
    EXPECT_TRUE(OnlyLighthouse::IsOnScene());

    Member<ComponentProperty>("Holder").VoidValueChanged().Subscribe(this, [this] { Hear("cleared"); });
    DestroyNow(*first);
    EXPECT_EQ(TakeHeard(), Lines{"cleared"});
    EXPECT_FALSE(OnlyLighthouse::IsOnScene());
}

TEST_F(SmallComponentTest, FitsTheSafeArea) {
    Screen::SetMetrics({.size = {1080, 2400}, .insets = {.bottom = 80, .top = 40}});
    LoadObjects("- {name: safe, components: [UiRect, SafeAreaFitter]}");
    // The insets become fractions of the height: 80 / 2400 = 0.0333 from the bottom and 1 - 40 /
    // 2400 = 0.9833 at the top.
    EXPECT_THAT(At<UiRect>("safe").AnchorMin(), IsNear(Vec2(0, 0.0333f)));
    EXPECT_THAT(At<UiRect>("safe").AnchorMax(), IsNear(Vec2(1, 0.9833f)));
}

TEST_F(SmallComponentTest, WorldElementsFaceTheCameraOrItsPlane) {
    LoadObjects(R"(
- {name: flat, position: [5, 0, 5], rotation: [0, 90, 0], components: [WorldUI]}
- {name: turned, position: [5, 0, 5], components: [{WorldUI: {_mode: LookAtCamera}}]}
)");
    // This frame runs without a camera, which the elements have to put up with until one is
    // loaded.
    RunFrames();
    LoadObjects("- {name: eye, components: [Camera]}");
    RunFrames();
    EXPECT_THAT(At("flat").Forward(), IsNear(kForward));
    // LookAtCamera points forward along the line from the camera at the origin to the element,
    // while the default mode takes the camera's own direction whatever the position.
    EXPECT_THAT(At("turned").Forward(), IsNear(Normalized(Vec3(1, 0, 1))));
}

TEST_F(SmallComponentTest, AStateSetsParametersInItsContextsOnly) {
    LoadObjects(R"(
- name: rig
  components:
    - Animator:
        controller:
          type: AnimationStateMachine
          bools: [Go, Never]
          ints: {Mark: 0}
          states:
            - name: First
              transitions: [{to: Second, when: Go}]
              behaviours:
                - {type: SetParameter, _setContext: [OnStateEnter, OnStateExit], _parameterType: Int, _parameterName: Mark, _intValue: 4}
                - {type: SetParameter, _parameterName: Never, _boolValue: true}
            - name: Second
)");
    auto& animator = At<Animator>("rig");
    // Mark goes back to 0 before each frame, so a 4 means the behaviour ran in it: on entering
    // First, not while staying, then again on leaving. The second behaviour names no context and
    // so never runs.
    for (const auto& [go, mark] : {std::pair(false, 4), std::pair(false, 0), std::pair(true, 4)}) {
        animator.SetInt("Mark", 0);
        animator.SetBool("Go", go);
        RunFrames();
        EXPECT_EQ(animator.GetInt("Mark"), mark);
    }
    EXPECT_FALSE(animator.GetBool("Never"));
}

struct TargetFollowTest : EngineTest {
    TargetFollowTest() {
        LoadObjects(R"(
- {name: counter, position: [0, 10, 20]}
- {name: eye, components: [Camera]}
- {name: other, position: [100, 0, 0], components: [Camera]}
- name: coins
  position: [0, 0, 10]
  components:
    - ParticleSystem: {lifetime: 1, playOnEnable: false}
    - ParticlesTargetFollow: {_target: /counter, _cameraA: /eye, _cameraB: /other, _positionOverLifetime: [0, 1]}
)");
    }

    static ParticlesTargetFollow& Follow() { return At<ParticlesTargetFollow>("coins"); }
};

TEST_F(TargetFollowTest, EachParticleFliesFromItsOwnStartWhenOlderOnesDie) {
    ParticleSystem& system = Follow().TargetedParticleSystem();
    system.EmitAt({-8, 0, 0}, kUp);
    RunFrames(5, 0.1f);
    system.EmitAt({8, 0, 0}, kUp);
    RunFrames(1, 0.1f);
    // This is halfway from the start (-8, 0, 0) to the counter; the upward velocity given at
    // emission adds nothing.
    EXPECT_THAT(system.Particles()[0].position, IsNear(Vec3(-4, 5, 10), 1e-3f));
    EXPECT_THAT(system.Particles()[1].position, IsNear(Vec3(8, 0, 0)));
    RunFrames(7, 0.1f);
    ASSERT_EQ(system.ParticleCount(), 1);
    // The older particle has died and the younger has moved to index 0, so its start must move
    // with it. An x of 2 is three quarters of the way from 8 to 0.
    EXPECT_THAT(system.Particles()[0].position, IsNear(Vec3(2, 7.5f, 15), 1e-3f));

    Follow().SetPositionOverLifetime(Curve::Constant(5));
    RunFrames(1, 0.1f);
    // Curve values are not held at 1: a 5 carries the particle beyond the target.
    EXPECT_THAT(system.Particles()[0].position, IsNear(Vec3(-8, 20, 40), 1e-3f));
}

TEST_F(TargetFollowTest, ConvertsTheTargetBetweenCameras) {
    using Type = ParticlesTargetFollow::OverrideType;
    Follow().SetPositionOverrideType(Type::CameraToCamera);
    // The target keeps its place in view when it passes from one camera to the other, so the 100
    // between them is added to x.
    EXPECT_THAT(Follow().FinalTargetPosition(), IsNear(Vec3(100, 10, 20), 1e-2f));
    Follow().SetPositionOverrideType(Type::CameraProjection);
    // The converted point is pulled toward the eye at the origin until it lies at depth 10, where
    // the coins are: half of (100, 10, 20).
    EXPECT_THAT(Follow().FinalTargetPosition(), IsNear(Vec3(50, 5, 10), 1e-2f));

    Follow().SetTarget(nullptr);
    EXPECT_FALSE(Follow().HasValidPositionSource());
    Follow().SetPositionOverride([](SceneObject*) { return kUp; });
    EXPECT_EQ(Follow().FinalTargetPosition(), kUp);
    // Removing the function sets the type to None and does not bring back CameraProjection.
    Follow().SetPositionOverride(nullptr);
    EXPECT_EQ(Follow().PositionOverrideType(), Type::None);
}

TEST_F(TargetFollowTest, ALinkedSystemMirrorsAsManyParticlesAsItHas) {
    LoadObjects(R"(
- {name: glow, components: [{ParticleSystem: {lifetime: 5, playOnEnable: false}}]}
- name: gems
  components:
    - ParticleSystem: {lifetime: 1, playOnEnable: false}
    - ParticlesTargetFollow: {_target: /glow, _linkedParticleSystem: /glow}
)");
    auto& gems = At<ParticleSystem>("gems");
    auto& glow = At<ParticleSystem>("glow");
    gems.EmitAt({8, 0, 0}, kUp);
    gems.EmitAt({-8, 0, 0}, kUp);
    glow.EmitAt({0, 9, 0}, kUp);
    RunFrames(5, 0.1f);
    ASSERT_EQ(glow.ParticleCount(), 1);
    EXPECT_EQ(glow.Particles()[0].position, gems.Particles()[0].position);
    // The glow particle would live 5 s by itself, but it goes once the gems have reached the end
    // of their 1 s.
    RunFrames(6, 0.1f);
    EXPECT_EQ(glow.ParticleCount(), 0);
}

}  // namespace
}  // namespace framework

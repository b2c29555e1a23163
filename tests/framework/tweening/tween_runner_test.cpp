/*
 * Loads TweenRunner and TweenSequenceRunner components from written content and checks what they
 * do when enabled, run, copied, disabled or unloaded. The fixture writes one shared prefab,
 * test/lift, and Lift loads it with overrides and returns its runner. Durations are small
 * multiples of kTick, so a tick is an exact share of a run. References such as "." and "./lamp"
 * are resolved against the object that holds them, and several tests depend on that.
 */
#include "framework/tweening/authoring/tween_runner.h"

#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/ui/graphics/image.h"
#include "framework/tweening/authoring/tween_sequence_runner.h"
#include "framework/tweening/tweening_extentions.h"
#include "tests/framework/tweening/tweening_test.h"

namespace framework {
namespace {

class TweenRunners : public TweeningTest {
protected:
    TweenRunners() {
        // The run lasts 0.25, or 4 ticks, and adds 4 to the height. The timeline's time is a share
        // of the run, not seconds: the lamp is already lit after 2 ticks, which is 0.125 seconds.
        // Completion turns it off again.
        WriteContent("test/lift", R"(
name: lift
children: [{name: lamp, active: false}]
components:
  - TweenRunner:
      _tweenSource: InlineTween
      _blackboard: {transformTarget: .}
      _completeCallback: [{./lamp.SetActive: false}]
      _inlineTween:
        duration: 0.25
        ease: Quadratic.In
        modules:
          - {type: PositionModule, _vector: [0, 4, 0], _relativeValues: true}
          - {type: TimelineModule, _timeline: [{time: 0.2, response: [{./lamp.SetActive: true}]}]}
)");
    }

    TweenRunner& Lift(std::string_view overrides = "{}") {
        // Doubled braces are fmt's escape for single ones; the overrides go into the set map as
        // they are.
        LoadObjects(fmt::format("[{{from: test/lift, set: {}}}]", overrides));
        return At<TweenRunner>("lift");
    }
};

TEST_F(TweenRunners, ACopyRunsOnItsOwnObjects) {
    SceneObject& copy = Instantiate(Lift().Node());
    copy.RequireComponent<TweenRunner>().Run();
    Tick(2);
    // Two of four ticks are a raw progress of 0.5, eased to 0.25, and 0.25 * 4 = 1.
    EXPECT_THAT(copy.Position(), IsNear(kUp));
    EXPECT_TRUE(copy.Find("lamp")->IsActive());
    // The copy's callbacks must point at the copy's own lamp, so the original's stays dark.
    EXPECT_FALSE(At("lift/lamp").IsActive());
    Tick(2);
    EXPECT_FALSE(copy.Find("lamp")->IsActive());
}

TEST_F(TweenRunners, DisablingStopsAndResets) {
    TweenRunner& runner = Lift("{TweenRunner.EnableBehaviour: Play, TweenRunner._inlineTween.ease: [0, 2]}");
    Tick();
    // A list as the ease is a curve through those values: at a quarter of the run, 0 to 2 gives
    // 0.5, and 0.5 * 4 = 2.
    EXPECT_THAT(runner.Node().Position(), IsNear(2.0f * kUp));
    runner.SetEnabled(false);
    Tick();
    EXPECT_THAT(runner.Node().Position(), IsNear(Vec3(0)));
}

TEST_F(TweenRunners, RunsOverlapUnlessToldToStop) {
    TweenRunner& runner = Lift();
    runner.Run();
    runner.Run();
    runner.OnRunBehaviour = AutoBehaviour::Stop | AutoBehaviour::Play;
    // This run stops just one of the two before it and adds itself: 2 - 1 + 1 = 2. The tick lets
    // the engine let go of the stopped one.
    runner.Run();
    Tick();
    EXPECT_EQ(Running(), 2);
}

TEST_F(TweenRunners, CodeBuildsFromOneThatWasNeverActive) {
    // Loaded inactive, the runner has to build its tweens without ever having been enabled.
    LoadObjects("[{from: test/lift, active: false}]");
    TweenRunner& runner = At<TweenRunner>("lift");
    runner.TweenCompleted().Subscribe(Note("runner"));
    ITweenHandle<> handle;
    for (const bool completePrevious : {false, true}) {
        TweeningExtentions::ConstructTweenAndPush(runner, handle);
        handle.AddOnCompleteIfAlive(Note("previous"));
        TweeningExtentions::ConstructTweenAndComplete(runner, handle, completePrevious);
    }
    // The previous tween is completed in the second pass alone; in the first it is dropped. The
    // runner's own event stays silent for tweens that code builds from it.
    EXPECT_EQ(TakeNotes(), Texts{"previous"});
    // Three completions in all, each adding 4: one in the first pass, two in the second.
    EXPECT_THAT(runner.Node().Position(), IsNear(12.0f * kUp));
    EXPECT_FALSE(runner.GetHandle().IsAlive());
}

TEST_F(TweenRunners, ASequenceSkipsDisabledEntries) {
    WriteContent("test/grow",
                 "{type: TweenObject, _inlineTween: {duration: 0.125, modules: [{type: ScaleModule, _scale: 2}]}}");
    LoadObjects(R"(
- name: box
  components:
    - TweenSequenceRunner:
        EnableBehaviour: Play
        _blackboard: {transformTarget: .}
        _tweenObjects:
          - test/grow
          - {_inlineTween: {enabled: false, modules: [{type: PositionModule, _vector: 1}]}}
)");
    Tick(2);
    EXPECT_EQ(At("box").LocalScale(), Vec3(2));
    EXPECT_EQ(At("box").Position(), Vec3(0));
    // The disabled entry neither moves the box nor prolongs the sequence.
    EXPECT_EQ(Running(), 0);
}

TEST_F(TweenRunners, UnloadingTheSceneMidRunIsQuiet) {
    // The runner drives a separate object, so at unloading neither of the two can count on the
    // other still being there.
    LoadObjects(
        "[{name: target}, {from: test/lift, set: {TweenRunner: {EnableBehaviour: Play, _blackboard: {transformTarget: "
        "/target}}}}]");
    Tick();
    Restart();
}

TEST_F(TweenRunners, AWrongEaseIsNamed) {
    // The message must offer the nearest valid name, not merely repeat the wrong one.
    EXPECT_THAT([&] { Lift("{TweenRunner._inlineTween.ease: Cubic.Ot}"); },
                testing::ThrowsMessage<Failure>(testing::HasSubstr("Cubic.Out")));
    EXPECT_THAT([&] { Lift("{TweenRunner._inlineTween.ease: 77}"); },
                testing::ThrowsMessage<Failure>(testing::HasSubstr("index 77")));
}

TEST_F(TweenRunners, ACopiedSequenceKeepsItsEntriesWhetherInlineOrFromAnAsset) {
    const std::string entries = R"([
        {duration: 0.125, modules: [{type: ScaleModule, _scale: 2}]},
        {enabled: false, modules: [{type: PositionModule, _vector: 9}]},
        {duration: 0.125, modules: [{type: PositionModule, _vector: 1}]}])";
    WriteContent("test/steps", "{type: TweenSequenceObject, _inlineTweens: " + entries + "}");
    // The asset sets no sequence mode, yet its entries are expected to take turns just like the
    // inline ones.
    const std::pair<std::string, std::string> sources[] = {
        {"InlineTween", "_sequenceMode: Sequential, _inlineTweens: " + entries},
        {"SequenceObject", "_tweenSequenceObject: test/steps"},
    };
    for (const auto& [source, fields] : sources) {
        LoadObjects("[{name: " + source + ", components: [{TweenSequenceRunner: {_tweenSourceType: " + source +
                    ", _blackboard: {transformTarget: .}, " + fields + "}}]}]");
        SceneObject& copy = Instantiate(At(source));
        copy.RequireComponent<TweenSequenceRunner>().Run();
        Tick(2);
        EXPECT_EQ(copy.LocalScale(), Vec3(2)) << source;
        // Still at 0 because the second enabled entry waits for the first; it then takes ticks 3
        // and 4.
        EXPECT_EQ(copy.Position(), Vec3(0)) << source;
        Tick(2);
        EXPECT_EQ(copy.Position(), Vec3(1)) << source;
        EXPECT_EQ(Running(), 0) << source;
    }
}

TEST_F(TweenRunners, TheBlackboardSuppliesANarrowerRendererAndAnOverridingColour) {
    LoadObjects(R"(
- {name: badge, components: [Image]}
- name: body
  components:
    - SkinnedMeshRenderer: {pieces: [{shape: Box, blends: [{name: Swell, scale: [1, 3, 1]}]}]}
    - TweenRunner:
        EnableBehaviour: Play
        _tweenSource: InlineTween
        _blackboard: {rendererTarget: ., graphicTarget: /badge, color: [1, 0, 0, 1]}
        _inlineTween:
          duration: 0.125
          modules:
            - {type: BlendShapeModule, _targetValue: 150}
            - {type: ColorModule, _targetType: Graphic, _overrideColor: true, _color: [0, 0, 1, 1]}
)");
    Tick();
    // The target of 150 is limited to 100 before blending, so halfway is 50. Limiting the result
    // instead would give 75.
    EXPECT_EQ(At<SkinnedMeshRenderer>("body").BlendShapeWeight(0), 50);
    // The blackboard's red replaces the module's blue: halfway from white to red is (1, 0.5, 0.5).
    EXPECT_THAT(At<Image>("badge").GetColor(), IsNear(Color{1, 0.5f, 0.5f, 1}));
}

}  // namespace
}  // namespace framework

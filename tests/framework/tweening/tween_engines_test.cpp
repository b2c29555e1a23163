/*
 * Checks how the per-frame, late, physics and segmented engines order, limit and clean up the
 * tweens pushed to them. Tests push tweens that leave notes, tick the world and compare notes,
 * logged errors and the running count. Some first replace an engine with a small one to reach its
 * limits quickly.
 */
#include "framework/tweening/engines/segmented_engine.h"
#include "framework/tweening/engines/slot_engines.h"
#include "framework/tweening/engines/tweening_project_settings.h"
#include "framework/tweening/modules/position_module.h"
#include "tests/framework/tweening/tweening_test.h"

namespace framework {
namespace {

using TweenEnginesTest = TweeningTest;

TEST_F(TweenEnginesTest, EachRunsAtItsMomentOnItsClock) {
    Time::SetScale(0.5f);
    Tween::Create(9).AddOnUpdate(Note("late")).Push(UpdateType::PerLateFrame);
    const TweenHandle frame = Tween::Create(9).AddOnUpdate(Note("frame"));
    const TweenHandle step = Tween::Create(9).AddOnUpdate(Note("step")).SetIgnoreTimescale(true);
    frame.Push();
    step.Push(UpdateType::PerPhysicsStep);
    // Push already updates a tween once at time 0, so those notes are dropped before the tick
    // under test.
    TakeNotes();
    Tick();
    EXPECT_EQ(TakeNotes(), (Texts{"step", "frame", "late"}));
    // The frame tween gets 0.0625 * 0.5 = 0.03125. The other one ignores the scale, and its single
    // note shows that one physics step was worth the whole 0.04.
    EXPECT_FLOAT_EQ(frame.Require().Time(), kTick / 2);
    EXPECT_FLOAT_EQ(step.Require().Time(), 0.04f);
}

TEST_F(TweenEnginesTest, AFullEngineDropsTheTween) {
    TweenEngines::CreateEngine<TweenEngines::FrameEngine>(SceneObject::Create("small"), 3);
    for (const char* name : {"a", "b", "c", "d"}) Tween::Create(kTick).AddOnComplete(Note(name)).Push();
    Tick();
    // The fourth tween found no slot, and the engine updates the last pushed first, hence c, b, a.
    EXPECT_EQ(TakeNotes(), (Texts{"c", "b", "a"}));
    for (int i = 0; i < 5001; ++i) Tween::Create(1).Push(UpdateType::Segmented);
    EXPECT_EQ(TakeErrors(), (Texts{"TWEENING: Tweening engine \"PerFrame\" exceeded its capacity!",
                                   "TWEENING: SegmentedEngine: segements capacity exceeded!"}));
}

TEST_F(TweenEnginesTest, AFailingTweenIsLoggedOnceAndTheOthersGoOn) {
    for (const UpdateType type : {UpdateType::PerFrame, UpdateType::Segmented}) {
        SceneObject& target = SceneObject::Create("target");
        Tween::Create(4 * kTick).AddOnComplete(Note("sound")).Push(type);
        Tween::Create(4 * kTick).AddModule(PositionModule::Get(target, kUp)).AddOnComplete(Note("broken")).Push(type);
        Destroy(target);
        Tick(4);
        // Four ticks would repeat the error if the failed tween stayed in the engine; it is
        // removed without announcing its completion.
        EXPECT_EQ(TakeErrors().size(), 1u);
        EXPECT_EQ(TakeNotes(), Texts{"sound"});
        EXPECT_EQ(Running(type), 0);
    }
}

TEST_F(TweenEnginesTest, SegmentsTakeTurnsAndGetAllTheirTime) {
    TweeningProjectSettings::Require().SegmentSize = 1;
    TweenEngines::CreateEngine<SegmentedEngine>(SceneObject::Create("small"), 3);
    for (const float ticks : {8.0f, 1.0f, 16.0f})
        Tween::Create(ticks * kTick).AddModule(NoteProgress()).Push(UpdateType::Segmented);
    TakeNotes();
    Tick(4);
    // One tween is updated per tick, with all the time since its last turn: 1/8 = 0.125, then 2
    // ticks for a length of 1 (the end is noted twice), then 3/16 = 0.188, then the first again at
    // 4/8 = 0.5.
    EXPECT_EQ(TakeNotes(), (Texts{"0.125", "1", "1", "0.188", "0.5"}));
}

TEST_F(TweenEnginesTest, ACallbackMayStopEverything) {
    for (const UpdateType type : {UpdateType::PerFrame, UpdateType::Segmented}) {
        for (int i = 0; i < 3; ++i) Tween::Create(1).AddOnComplete(Note("end")).Push(type);
        Tween::Create(kTick).AddOnComplete([] { TweenEngines::StopAllTweens(true); }).Push(type);
        Tick();
        EXPECT_EQ(TakeNotes().size(), 3u);
        EXPECT_EQ(Running(type), 0);
    }
}

}  // namespace
}  // namespace framework

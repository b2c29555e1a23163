/*
 * Pins down the life of a single tween and of tween sequences through the order of the notes they
 * leave. Many tests never push the tween but update it by hand with Step or CompleteIfAlive, which
 * keeps the engine's timing out of the picture. Those that push it also show when the engine
 * starts, ends and lets go of it.
 */
#include "framework/tweening/tween_constructor.h"
#include "tests/framework/tweening/tweening_test.h"

namespace framework {
namespace {

using Tweens = TweeningTest;
using TweenSequences = TweeningTest;

TEST_F(Tweens, EventsComeInOrderAndTheOvershootStays) {
    const TweenHandle tween = Tween::Create(1)
                                  .AddModule(NoteProgress())
                                  .AddOnStart(Note("start"))
                                  .AddOnUpdate(Note("update"))
                                  .AddOnComplete(Note("end"));
    tween.Push();
    EXPECT_EQ(TakeNotes(), (Texts{"start", "0", "update"}));
    for (int i = 0; i < 3; ++i) Step(tween, 0.4f);
    // The last step reaches 1.2 of 1. Modules get a progress clamped to 1, twice on the final
    // update, while the tween's time keeps the excess.
    EXPECT_EQ(TakeNotes(), (Texts{"0.4", "update", "0.8", "update", "1", "1", "update", "end"}));
    EXPECT_FLOAT_EQ(tween.Require().Time(), 1.2f);
}

TEST_F(Tweens, TheUpdateThatEndsTheDelayCountsInFull) {
    const TweenHandle tween = Tween::Create(1, 1).AddModule(NoteProgress()).AddOnStart(Note("start"));
    for (int i = 0; i < 4; ++i) Step(tween, 0.3f);
    // The delay of 1 is passed on the fourth step, at 1.2. That whole step counts as run time,
    // giving 0.3 and not the 0.2 left over.
    EXPECT_EQ(TakeNotes(), (Texts{"start", "0.3"}));
}

TEST_F(Tweens, Loop) {
    // Each of the three calls below finishes one loop, and calls after the end do nothing. None
    // ignores its limit, and a limit of 0 behaves like a single run. A new Repeat loop begins at
    // 0, a PingPong one turns round at 1. With -1 the tween never reaches its end.
    const struct {
        LoopType type;
        int limit;
        Texts notes;
    } kCases[] = {
        {LoopType::None, 3, {"1", "1", "end"}},
        {LoopType::Repeat, 0, {"1", "1", "end"}},
        {LoopType::Repeat, 3, {"1", "loop", "0", "1", "loop", "0", "1", "1", "end"}},
        {LoopType::PingPong, 2, {"1", "loop", "1", "0", "0", "end"}},
        {LoopType::Repeat, -1, {"1", "loop", "0", "1", "loop", "0", "1", "loop", "0"}},
    };
    for (const auto& [type, limit, notes] : kCases) {
        const TweenHandle tween = Tween::Create({.duration = 1, .maxLoopsCount = limit, .loopType = type});
        tween.AddModule(NoteProgress()).AddOnNewLoop(Note("loop")).AddOnComplete(Note("end"));
        for (int i = 0; i < 3; ++i) tween.CompleteIfAlive();
        EXPECT_EQ(TakeNotes(), notes);
    }
}

TEST_F(Tweens, StopAndPauseAnnounceOnlyChanges) {
    const TweenHandle tween = Tween::Create(1).AddOnComplete(Note("end"));
    tween.AddOnPauseChanged(this, [this](ITween&, bool) { _notes.push_back("pause"); }).Push();
    for (int i = 0; i < 2; ++i) tween.SetPauseIfAlive(true);
    // 40 ticks are 2.5 seconds, well past the duration, but a paused tween stays in the engine
    // without advancing.
    Tick(40);
    EXPECT_EQ(Running(), 1);
    for (int i = 0; i < 2; ++i) tween.StopIfAlive(true);
    Tween::Create(1).AddOnComplete(Note("silent")).StopIfAlive(false);
    EXPECT_EQ(TakeNotes(), (Texts{"pause", "end"}));
    // Stopping announces the end at once, yet the engine holds the tween until its next update.
    EXPECT_TRUE(tween.IsAlive());
    Tick();
    EXPECT_FALSE(tween.IsAlive());
}

TEST_F(Tweens, ListenersTakeWhatTheyAskFor) {
    Vec3 seen;
    const TweenHandle tween = Tween::Create(1).SetEase(Easing::Quadratic::In);
    // The callback's parameters choose what it is given: one float is the eased progress (0.5
    // squared is 0.25), a second is the raw one, and a Tween& is the tween itself.
    tween.AddOnUpdate(this, [&](float progress) { seen.x = progress; }).AddOnUpdate(this, [&](float, float raw) {
        seen.y = raw;
    });
    tween.AddOnUpdate(this, [&](Tween& self) { seen.z = self.Duration(); }).AddOnComplete([] { Time::SetScale(2); });
    Step(tween, 0.5f);
    EXPECT_EQ(seen, Vec3(0.25f, 0.5f, 1));
    tween.SetEase(EaseAggregator::Linear()).CompleteIfAlive();
    EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(Tweens, MisuseIsReported) {
    TweenHandle tween;
    // On an empty handle the IfAlive calls do nothing, while the plain ones throw.
    tween.CompleteIfAlive();
    tween.AddOnCompleteIfAlive(Note("never"));
    EXPECT_THROW(tween.Push(), NullFailure);
    EXPECT_THROW(tween.SetLoopType(LoopType::Repeat), NullFailure);
    { const TweenConstructor scope(1, tween); }
    // The constructor object above pushed the tween when its scope closed, so this Push both logs
    // the first error below and throws.
    EXPECT_THAT([&] { tween.Push(); }, testing::ThrowsMessage<Failure>("Strong reference is already dispossed"));
    tween.AddModule(NoteProgress());
    EXPECT_EQ(TakeErrors(),
              (Texts{"TWEENING: Tween already pushed.", "TWEENING: Cannot AddModule module if Tween already pushed."}));
}

TEST_F(Tweens, ACallbackMayDropTheLastHandle) {
    TweenHandle tween = Tween::Create(1);
    // The tween was not pushed, so this handle is what keeps it alive. Clearing it during an
    // update must not destroy the tween before its completion is announced.
    tween.AddOnUpdate(this, [&] { tween = {}; }).AddOnComplete(Note("end"));
    tween.CompleteIfAlive();
    EXPECT_EQ(TakeNotes(), Texts{"end"});
}

TEST_F(TweenSequences, ChildrenTakeTurns) {
    const TweenSequenceHandle sequence = TweenSequence::Create(SequenceMode::Sequential).AddOnComplete(Note("all"));
    sequence.Append(Tween::Create(1).AddOnComplete(Note("a")));
    sequence.Append(Tween::Create(2).AddOnStart(Note("b starts")).AddOnComplete(Note("b")));
    sequence.Push();
    Tick(16);
    // The first child uses up 16 ticks of 0.0625. The second starts on the following tick, not
    // within the same one.
    EXPECT_EQ(TakeNotes(), Texts{"a"});
    Tick(32);
    EXPECT_EQ(TakeNotes(), (Texts{"b starts", "b", "all"}));
    EXPECT_FALSE(sequence.IsAlive());
}

TEST_F(TweenSequences, TheFirstLongestChildEndsAParallelOne) {
    // A duration of 1 after a delay of 5. Both children have the same duration, and the delay does
    // not count, so the first one ends the sequence after a second and the late one is completed
    // while still waiting.
    const TweenHandle late = Tween::Create(1, 5).AddOnComplete(Note("late"));
    TweenSequence::Create(SequenceMode::Parallel, {Tween::Create(1).AddOnComplete(Note("first")), late})
        .AddOnComplete(Note("all"))
        .Push();
    Tick(16);
    EXPECT_EQ(TakeNotes(), (Texts{"first", "late", "all"}));
    EXPECT_FALSE(late.IsAlive());
}

TEST_F(TweenSequences, CompletingOneAnnouncesItOnce) {
    for (const SequenceMode mode : {SequenceMode::Sequential, SequenceMode::Parallel}) {
        const auto sequence = TweenSequence::Create(mode, {Tween::Create(1), Tween::Create(1), Tween::Create(1)});
        sequence.AddOnComplete(Note("all")).Push();
        sequence.CompleteIfAlive();
        // More ticks give the engine the chance to announce the end again, which it must not do.
        Tick(4);
        EXPECT_EQ(TakeNotes(), Texts{"all"});
    }
    EXPECT_THAT([] { TweenSequence::Create(SequenceMode::Parallel).Push(); },
                testing::ThrowsMessage<Failure>("TweenSequence cannot start without tweens!"));
}

}  // namespace
}  // namespace framework

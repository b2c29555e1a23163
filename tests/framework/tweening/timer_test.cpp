/*
 * Runs timers on the frame engine in ticks of kTick and compares the notes their callbacks leave,
 * in order. Noting builds an owned timer that writes elapsed ticks and then "end", while the
 * static Timer::Start hands out pooled throw-away ones.
 */
#include "framework/tweening/timer.h"

#include "framework/tweening/engines/slot_engines.h"
#include "tests/framework/tweening/tweening_test.h"

namespace framework {
namespace {

class Timers : public TweeningTest {
protected:
    Timer Noting(float ticks) {
        return Timer::Create(
            ticks * kTick, {this, [this](Timer&) { _notes.push_back("end"); }},
            {this, [this](Timer&, float time) { _notes.push_back(fmt::format("{:g}", time / kTick)); }});
    }
};

TEST_F(Timers, TickThenEndOnce) {
    const std::pair<float, Texts> kCases[] = {
        {2, {"0", "1", "2", "end"}}, {1.5f, {"0", "1", "2", "end"}}, {0, {"0", "0", "0", "0"}}};
    // Start itself reports 0. A duration of 1.5 ends on the second tick and reports 2, unclamped.
    // A zero duration never ends here: it reports 0 at Start and on each of the three ticks, so
    // Stop still finds a run to stop.
    for (const auto& [ticks, notes] : kCases) {
        Timer timer = Noting(ticks);
        timer.Start();
        Tick(3);
        EXPECT_EQ(TakeNotes(), notes);
        EXPECT_EQ(timer.Stop(), ticks == 0);
    }
}

TEST_F(Timers, RestartBeginsAgainAndDestructionStops) {
    {
        Timer timer = Noting(2);
        // Restart also starts an idle timer; it returns whether it cut a run short, so false here
        // still leaves the timer running and Start refused.
        EXPECT_FALSE(timer.Restart());
        EXPECT_FALSE(timer.Start());
        EXPECT_THROW(timer.SetDuration(1), Failure);
        Tick();
        EXPECT_TRUE(timer.Restart());
        Tick();
    }
    Tick();
    EXPECT_EQ(TakeNotes(), (Texts{"0", "1", "0", "1"}));
    EXPECT_EQ(Running(), 0);
}

TEST_F(Timers, AFullEngineRefusesTheRun) {
    TweenEngines::CreateEngine<TweenEngines::FrameEngine>(SceneObject::Create("small"), 1);
    std::vector<const Timer*> started;
    const auto startThrowAway = [&] {
        Timer::Start(kTick, {}, {this, [&](Timer& timer, float time) {
                                     if (time == 0) started.push_back(&timer);
                                 }});
        Tick();
    };
    startThrowAway();

    const TweenHandle blocking = Tween::Create(9);
    blocking.Push();
    Timer timer = Noting(1);
    EXPECT_FALSE(timer.Start());
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_FALSE(timer.Restart());
    startThrowAway();
    EXPECT_EQ(TakeErrors().size(), 3u);

    // The refused throw-away timer went back to the pool.
    blocking.StopIfAlive();
    // A stopped tween holds its slot until the engine's next update, so a tick must pass before
    // the throw-away timer fits.
    Tick();
    startThrowAway();
    EXPECT_EQ(TakeNotes(), Texts{});
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0], started[1]);
}

TEST_F(Timers, AThrowAwayTimerIsReused) {
    std::vector<const Timer*> ended;
    for (int i = 0; i < 2; ++i) {
        Timer::Start(kTick, {this, [&](Timer& timer) { ended.push_back(&timer); }});
        Tick();
    }
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_EQ(ended[0], ended[1]);
}

}  // namespace
}  // namespace framework

/*
 * Checks how slow motion drives the time scale through restarts, pauses and a refused tween. The
 * ramps go on in real seconds, not in the time they slow.
 */
#include "game/fighters/effects/slow_motion.h"

#include "framework/tweening/engines/slot_engines.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

class SlowMotionTest : public EngineTest {
protected:
    SlowMotionTest() { Start(); }

    // Rises from 0 to 1 in one second, so the time scale equals the seconds since the start.
    const SlowmoConfig _ramp{1, Curve::Linear(0, 0, 1, 1)};
};

TEST_F(SlowMotionTest, RestartsAndGoesOnAfterAPause) {
    SlowMotion::Start(_ramp);
    RunSeconds(0.8f);
    SlowMotion::Start(_ramp);
    RunSeconds(0.3f);
    EXPECT_NEAR(Time::Scale(), 0.3f, 0.05f);

    SlowMotion::SetPause(true);
    RunSeconds(2);
    EXPECT_EQ(Time::Scale(), 0);
    SlowMotion::SetPause(false);
    RunSeconds(0.2f);
    // The two paused seconds don't count: 0.3 + 0.2 = 0.5.
    EXPECT_NEAR(Time::Scale(), 0.5f, 0.05f);
    RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SlowMotionTest, OneStartedInAPauseWaitsForItsEnd) {
    SlowMotion::SetPause(true);
    SlowMotion::Start({1, Curve::Linear(0, 0.2f, 1, 1)});
    EXPECT_EQ(Time::Scale(), 0);
    RunSeconds(2);
    EXPECT_EQ(Time::Scale(), 0);
    SlowMotion::SetPause(false);
    RunSeconds(0.5f);
    // Halfway up the curve from 0.2 to 1: 0.2 + 0.8 * 0.5 = 0.6.
    EXPECT_NEAR(Time::Scale(), 0.6f, 0.05f);
}

TEST_F(SlowMotionTest, OneThatAFullEngineRefusesLeavesNormalTime) {
    SlowMotion::Start(_ramp);
    RunSeconds(0.5f);
    // An engine with no room refuses the next tween, and the half-finished ramp must not leave its
    // scale of 0.5 behind.
    TweenEngines::CreateEngine<TweenEngines::FrameEngine>(SceneObject::Create("full"), 0);
    SlowMotion::Start(_ramp);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace game

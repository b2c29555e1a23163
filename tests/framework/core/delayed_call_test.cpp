/*
 * Schedules one counting callback in several ways and checks in which frame it runs, or that it
 * never does. Calls are made with a host component or without one, and end early when the host or
 * the callback's receiver goes away.
 */
#include "framework/core/delayed_call.h"

#include "tests/support/engine_test.h"

namespace framework {
namespace {

struct DelayedCalls : EngineTest, Trackable {
    void Count() { ++calls; }

    int calls = 0;
    const Callback<> count{this, &DelayedCalls::Count};
    Component& host = SceneObject::Create("host").AddComponent<Component>();
};

TEST_F(DelayedCalls, CountFrames) {
    // Counts of 0 and below run at once, which gives the 2 before the first frame. The others
    // follow after frames 1 and 3.
    for (const int frames : {-5, 0, 1, 3}) DelayedCall::WaitForFrames(host, frames, count);
    for (const int expected : {2, 3, 3, 4, 4}) {
        EXPECT_EQ(calls, expected);
        RunFrames();
    }
}

TEST_F(DelayedCalls, WaitInScaledTimeAndAcrossScenes) {
    Time::SetScale(0.5f);
    DelayedCall::WaitForSeconds(2, count);
    DelayedCall::WaitEndOfFrame(count);
    Scenes::Unload(*Scenes::Active());
    // At half speed 2 seconds take 4 real ones: 3.9 is too early and 4.1 enough. Only the end of
    // frame call has run so far.
    RunSeconds(3.9f);
    EXPECT_EQ(calls, 1);
    RunSeconds(0.2f);
    EXPECT_EQ(calls, 2);
    // Calls without a host outlive the unloaded scene, and the two together leave a single root
    // here.
    EXPECT_EQ(Scenes::Persistent().Roots().size(), 1u);
}

TEST_F(DelayedCalls, EndWithTheirHostOrReceiver) {
    // This one has no host and is dropped because its receiver is destroyed.
    DelayedCall::WaitForFrame({&host, [this] { Count(); }});
    DelayedCall::WaitForFrame(host, count);
    Component& switchedOff = SceneObject::Create("switched off").AddComponent<Component>();
    // Unlike a count of 0 frames, 0 seconds does not run at once, so switching the host off still
    // stops it.
    DelayedCall::WaitForSeconds(switchedOff, 0, count);
    switchedOff.Node().SetActive(false);
    DestroyNow(host);
    RunFrames(2);
    EXPECT_EQ(calls, 0);
    EXPECT_THROW(DelayedCall::WaitForFrame(nullptr, count), NullFailure);
}

}  // namespace
}  // namespace framework

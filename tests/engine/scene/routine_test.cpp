/*
 * Runs coroutines on a host component and notes the frame in which each part resumes. A trace
 * entry such as "step@3" means that the code after a wait ran in frame 3. The tests cover the
 * kinds of waits, failures passed between routines, and routines whose object is switched off or
 * destroyed.
 */
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct RoutineTest : EngineTest {
    Routine EveryWait() {
        Note("start");
        co_await NextPhysicsStep{};
        Note("step");
        co_await EndOfFrame{};
        Note("end");
        co_await NextFrame{};
        Note("next");
        co_await Seconds{1};
        Note("scaled");
        co_await UnscaledSeconds{1};
        Note("unscaled");
        co_await Until{[] { return Time::FrameCount() >= 200; }};
        Note("until");
    }

    Routine Fail() {
        co_await NextFrame{};
        throw Failure("inner");
    }

    Routine Outer() {
        try {
            co_await Fail();
        } catch (const Failure&) {
            Note("caught");
        }
        co_await Fail();
        Note("unreachable");
    }

    // Takes the action by value, so that it lives in the coroutine; a reference to the caller's
    // temporary would be dead after the first wait.
    Routine ActThenWait(std::function<void()> act) {
        // Too long to be stored inside the string object, so reading it after act shows that the
        // routine's locals outlive its own ending.
        const std::string local(100, 'x');
        co_await NextFrame{};
        act();
        Note(local.substr(99));
        co_await NextFrame{};
        Note("unreachable");
    }

    void Note(std::string_view what) { trace += fmt::format("{}@{} ", what, Time::FrameCount()); }

    std::string trace;
    Component& host = SceneObject::Create("host").AddComponent<Component>();
};

TEST_F(RoutineTest, EachWaitResumesAtItsTime) {
    Time::SetScale(0.5f);
    const RoutineHandle handle = host.StartRoutine(EveryWait());
    host.SetEnabled(false);
    RunFrames(200);
    // At half speed one scaled second takes 120 frames, from 4 to 124, while an unscaled one takes
    // 60, up to 184. Disabling the component does not stop the routine.
    EXPECT_EQ(trace, "start@0 step@3 end@3 next@4 scaled@124 unscaled@184 until@200 ");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, AFailureReachesTheAwaitingRoutineAndOtherwiseTheLog) {
    host.StartRoutine(Outer());
    RunFrames(3);
    EXPECT_EQ(trace, "caught@1 ");
    // The second failure is thrown outside the try, so it ends Outer and is logged once.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("inner")));
}

TEST_F(RoutineTest, ARoutineMayEndItselfThroughItsObject) {
    host.StartRoutine(ActThenWait([this] {
        host.Node().SetActive(false);
        host.Node().SetActive(true);
    }));
    RunFrames(2);
    host.StartRoutine(ActThenWait([this] { DestroyNow(host.Node()); }));
    RunFrames(2);
    // Switching the object back on does not revive the routine, so no second note follows either
    // x.
    EXPECT_EQ(trace, "x@1 x@3 ");
}

TEST_F(RoutineTest, AnInactiveObjectStartsNothing) {
    host.Node().SetActive(false);
    EXPECT_FALSE(host.StartRoutine(EveryWait()).IsRunning());
    EXPECT_EQ(trace, "");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace engine

/*
 * Turns `co_await` into a note in the `RunningRoutine` that the scheduler reads. Awaiting another
 * routine makes that one the innermost and records no wait, so the scheduler's loop enters it at
 * once. The awaitables here that span frames go through `Suspend`, which records the wait and the
 * frame in which it began.
 */
#include "engine/scene/routines/routine.h"

#include "engine/scene/routines/routine_scheduler.h"
#include "engine/scene/time.h"

namespace engine {

void Routine::await_suspend(Frame caller) noexcept {
    promise_type& promise = _frame.promise();
    promise.caller = caller;
    promise.run = caller.promise().run;
    promise.run->innermost = _frame;
}

void Suspend(Routine::Frame frame, const Wait& wait) {
    RunningRoutine& run = *frame.promise().run;
    run.wait = wait;
    run.suspendedInFrame = Time::FrameCount();
}

RoutineHandle::RoutineHandle(RunningRoutine& run) : _run(run) {}

bool RoutineHandle::IsRunning() const {
    return _run && !_run->ended;
}

void RoutineHandle::Stop() const {
    if (_run) RoutineScheduler::End(*_run);
}

void RoutineHandle::await_suspend(Routine::Frame frame) const {
    const auto hasEnded = [](const void* self) { return static_cast<const RoutineHandle*>(self)->await_ready(); };
    Suspend(frame, {Wait::Kind::Frame, hasEnded, this});
}

double Seconds::Now() const {
    return _scaled ? Time::Now() : Time::UnscaledNow();
}

void Seconds::await_suspend(Routine::Frame frame) {
    // Frame times are floats: without the tolerance, 120 sixtieths could fall just short of two seconds.
    constexpr double kTolerance = 1e-6;
    // Two seconds awaited at time 10 end at 11.999998, so frame times that add up to slightly less
    // than 12 still count.
    _end = Now() + _seconds * (1 - kTolerance);
    const auto hasPassed = [](const void* awaiter) {
        const auto& self = *static_cast<const Seconds*>(awaiter);
        return self.Now() >= self._end;
    };
    Suspend(frame, {Wait::Kind::Frame, hasPassed, this});
}

}  // namespace engine

/*
 * Drives the started routines. `Start` and `Resume` both lead to `Execute`, which resumes the
 * innermost frame until a wait is recorded or the run has ended. Ending destroys the outermost
 * routine, but not while the run is executing: then `End` only sets the flag, and `Execute` or
 * `IsDue` finishes the job afterwards. Entries leave the list only at the end of `Resume`.
 */
#include "engine/scene/routines/routine_scheduler.h"

#include "engine/base/log.h"
#include "engine/base/run_scoped.h"
#include "engine/scene/component.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

RunScoped<RoutineScheduler> scheduler;

}  // namespace

RoutineScheduler& RoutineScheduler::Current() {
    return *scheduler;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (routine.await_ready()) return {};
    RunningRoutine& run = *_routines.emplace_back(std::make_unique<RunningRoutine>());
    run.owner = owner;
    run.innermost = routine._frame;
    run.innermost.promise().run = &run;
    run.outermost = std::move(routine);
    Execute(run);
    return RoutineHandle(run);
}

void RoutineScheduler::Resume(Wait::Kind kind) {
    // Routines that start during this pass have had their turn.
    const size_t count = _routines.size();
    // By index, because a resumed routine may start others and make the vector grow. The
    // `RunningRoutine` itself stays in place behind its pointer.
    for (size_t i = 0; i < count; ++i) {
        if (IsDue(*_routines[i], kind)) Execute(*_routines[i]);
    }
    std::erase_if(_routines, [](const auto& run) { return run->ended; });
}

void RoutineScheduler::EndAllOf(const Component& owner) {
    // By index, because the locals of an ended routine may start others as they are destroyed.
    for (size_t i = 0; i < _routines.size(); ++i) {
        if (_routines[i]->owner.Id() == owner.Id()) End(*_routines[i]);
    }
}

void RoutineScheduler::End(RunningRoutine& run) {
    run.ended = true;
    if (run.executing) return;
    // `run.outermost` is emptied before the frames are destroyed, so a nested `End` from a local's
    // destructor finds nothing to destroy twice.
    const std::optional<Routine> destroyed = std::exchange(run.outermost, std::nullopt);
}

bool RoutineScheduler::IsDue(RunningRoutine& run, Wait::Kind kind) {
    if (run.ended || run.wait.kind != kind) return false;
    // A wait that began in frame 7 is due from frame 8 on, even if `Resume` comes again within
    // frame 7.
    if (kind == Wait::Kind::Frame && run.suspendedInFrame == Time::FrameCount()) return false;
    if (!run.wait.isOver) return true;

    // The condition lives inside the routine, which must stay even if the condition stops it.
    bool over = false;
    run.executing = true;
    const bool succeeded = Guarded([&] { over = run.wait.isOver(run.wait.awaiter); });
    run.executing = false;
    if (!succeeded || run.ended) End(run);
    return over && !run.ended;
}

void RoutineScheduler::Execute(RunningRoutine& run) {
    run.executing = true;
    run.wait = {};
    // Entering an awaited routine, or returning from a finished one to its caller, leaves the wait
    // at `Nothing`, so both go on within this call.
    while (!run.ended && run.wait.kind == Wait::Kind::Nothing) {
        const Routine::Frame frame = run.innermost;
        frame.resume();
        if (frame.done()) LeaveFinished(run);
    }
    run.executing = false;
    if (run.ended) End(run);
}

void RoutineScheduler::LeaveFinished(RunningRoutine& run) {
    const Routine::promise_type& finished = run.innermost.promise();
    // A failure stays in the finished promise, and the caller's `await_resume` rethrows it.
    if (finished.caller && !run.ended) {
        run.innermost = finished.caller;
        return;
    }
    run.ended = true;
    if (!finished.failure) return;
    try {
        std::rethrow_exception(finished.failure);
    } catch (const std::exception&) {
        Log::CurrentException(run.owner ? "a routine of " + run.owner->ToString() : "a routine");
    }
}

}  // namespace engine

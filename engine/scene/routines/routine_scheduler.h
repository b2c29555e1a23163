#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/routines/routine.h"

namespace engine {

/// A started routine, with the chain of routines that it is awaiting.
struct RunningRoutine : Trackable {
    std::optional<Routine> outermost;
    Routine::Frame innermost;
    Ref<Component> owner;
    Wait wait;
    int64_t suspendedInFrame = 0;
    bool executing = false;
    bool ended = false;
};

/// Holds the run's routines and resumes them, in the order in which they were started.
class RoutineScheduler {
public:
    static RoutineScheduler& Current();

    /// Runs the routine up to its first wait.
    RoutineHandle Start(Component& owner, Routine routine);
    /// Resumes the routines whose wait of that kind is over.
    void Resume(Wait::Kind kind);
    void EndAllOf(const Component& owner);
    static void End(RunningRoutine& run);

private:
    static bool IsDue(RunningRoutine& run, Wait::Kind kind);
    static void Execute(RunningRoutine& run);
    static void LeaveFinished(RunningRoutine& run);

    std::vector<std::unique_ptr<RunningRoutine>> _routines;
};

}  // namespace engine

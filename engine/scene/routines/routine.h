#pragma once

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/base/ref.h"

namespace engine {

class Component;
struct RunningRoutine;

/// What a suspended routine waits for.
struct Wait {
    enum class Kind { Nothing, Frame, PhysicsStep, EndOfFrame };

    Kind kind = Kind::Nothing;
    /// For `Frame`: when set, the routine sleeps on until `isOver(awaiter)` is true.
    bool (*isOver)(const void* awaiter) = nullptr;
    const void* awaiter = nullptr;
};

/// The return type of a coroutine that spans frames. It does nothing until a component starts it or another routine
/// awaits it; a failure inside it reaches the routine that awaits it, and is logged when there is none.
/// Take parameters by value, and objects as `Ref`: only the owning component is sure to outlive a wait.
/// Do not make one from a lambda with captures: they are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RunningRoutine* run = nullptr;
        /// The routine that awaits this one.
        Frame caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const noexcept { return !_frame || _frame.done(); }
    void await_suspend(Frame caller) noexcept;
    void await_resume() const {
        if (_frame && _frame.promise().failure) std::rethrow_exception(_frame.promise().failure);
    }

private:
    friend class RoutineScheduler;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Suspends the routine that `frame` belongs to. For writing new things to await.
void Suspend(Routine::Frame frame, const Wait& wait);

/// Observes a started routine. Awaiting it waits until that routine has ended, however it ends.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// From inside the routine itself, this ends it at its next wait.
    void Stop() const;

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

private:
    friend class RoutineScheduler;

    explicit RoutineHandle(RunningRoutine& run);

    Ref<RunningRoutine> _run;
};

template <Wait::Kind Kind>
struct WaitForPhase {
    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const { Suspend(frame, {Kind}); }
    void await_resume() const {}
};

/// Resumes in the next frame, after `OnFrame`.
using NextFrame = WaitForPhase<Wait::Kind::Frame>;
/// Resumes after the simulation and notifications of the next physics step to finish.
using NextPhysicsStep = WaitForPhase<Wait::Kind::PhysicsStep>;
/// Resumes after this frame has been drawn.
using EndOfFrame = WaitForPhase<Wait::Kind::EndOfFrame>;

/// Resumes in the first later frame by which that much scaled time has passed.
class Seconds {
public:
    explicit Seconds(double seconds) : Seconds(seconds, true) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

protected:
    Seconds(double seconds, bool scaled) : _seconds(seconds), _scaled(scaled) {}

private:
    double Now() const;

    double _seconds;
    bool _scaled;
    double _end = 0;
};

/// The same in time that ignores the time scale.
struct UnscaledSeconds : Seconds {
    explicit UnscaledSeconds(double seconds) : Seconds(seconds, false) {}
};

/// Goes on at once if the condition holds, and otherwise tests it every frame.
template <class Condition>
class Until {
    // GCC 12 destroys the captures of a lambda written inside a co_await twice.
    static_assert(std::is_trivially_destructible_v<Condition>, "Capture by reference: the routine's locals stay alive");

public:
    explicit Until(Condition condition) : _condition(condition) {}

    bool await_ready() const { return _condition(); }
    void await_suspend(Routine::Frame frame) const {
        Suspend(frame, {Wait::Kind::Frame,
                        [](const void* self) { return static_cast<const Until*>(self)->await_ready(); }, this});
    }
    void await_resume() const {}

private:
    Condition _condition;
};

}  // namespace engine

/*
 * Keeps the run's time in one shared `Clock`. `BeginFrame` adds a frame to the totals and to
 * `unstepped`; `NextPhysicsStep` is then called until it returns false, and each true takes one
 * step out of `unstepped`. The final false also ends the mode in which `Delta` and `Now` answer
 * for the step instead of the frame.
 */
#include "engine/scene/time.h"

#include "engine/base/failure.h"
#include "engine/base/math/scalar.h"
#include "engine/base/run_scoped.h"

namespace engine {
namespace {

struct Clock {
    float scale = 1;
    float fixedStep = 0.02f;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    /// Scaled time that no physics step has covered yet.
    double unstepped = 0;
    int64_t frameCount = 0;
    int stepsThisFrame = 0;
    bool inPhysicsStep = false;
};

RunScoped<Clock> runClock;

/// At a high time scale the simulation falls behind rather than take ever longer frames.
constexpr int kMaxStepsPerFrame = 16;
/// Keeps float rounding from putting off a step that is due exactly now.
constexpr double kStepTolerance = 1e-6;

}  // namespace

float Time::Delta() {
    return runClock->inPhysicsStep ? runClock->fixedStep : runClock->delta;
}

float Time::UnscaledDelta() {
    return runClock->unscaledDelta;
}

double Time::Now() {
    // With `now` at 1.05, 0.05 unstepped and steps of 0.02, the first step leaves 0.03 and so
    // reads 1.02; the second reads 1.04.
    return runClock->now - (runClock->inPhysicsStep ? runClock->unstepped : 0);
}

double Time::UnscaledNow() {
    return runClock->unscaledNow;
}

int64_t Time::FrameCount() {
    return runClock->frameCount;
}

float Time::Scale() {
    return runClock->scale;
}

void Time::SetScale(float scale) {
    // NaN would pass through `std::max` below and spoil the sums from the next frame on.
    if (!std::isfinite(scale)) throw RangeFailure("The time scale must be finite");
    runClock->scale = std::max(scale, 0.0f);
}

float Time::FixedStep() {
    return runClock->fixedStep;
}

void Time::SetFixedStep(float seconds) {
    // Negated so that NaN is refused too.
    if (!(seconds > 0)) throw RangeFailure("The physics step must be longer than zero");
    runClock->fixedStep = seconds;
}

bool Time::InPhysicsStep() {
    return runClock->inPhysicsStep;
}

float Time::StepBlend() {
    return Clamp01(static_cast<float>(runClock->unstepped) / runClock->fixedStep);
}

void Time::BeginFrame(float unscaledSeconds) {
    Clock& clock = *runClock;
    // Negative time and NaN count as 0.
    clock.unscaledDelta = unscaledSeconds > 0 ? std::min(unscaledSeconds, kMaxDelta) : 0;
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.unscaledNow += clock.unscaledDelta;
    clock.now += clock.delta;
    clock.unstepped += clock.delta;
    clock.stepsThisFrame = 0;
    ++clock.frameCount;
}

bool Time::NextPhysicsStep() {
    Clock& clock = *runClock;
    // After 16 steps, the whole steps still owed are dropped and the remainder is kept: with steps
    // of 0.02, 0.67 becomes about 0.01.
    if (clock.stepsThisFrame == kMaxStepsPerFrame) clock.unstepped = std::fmod(clock.unstepped, clock.fixedStep);
    clock.inPhysicsStep =
        clock.stepsThisFrame < kMaxStepsPerFrame && clock.unstepped + kStepTolerance >= clock.fixedStep;
    if (clock.inPhysicsStep) {
        clock.unstepped -= clock.fixedStep;
        ++clock.stepsThisFrame;
    }
    return clock.inPhysicsStep;
}

}  // namespace engine

#pragma once

#include <cstdint>

namespace engine {

/// The run's clock. Times are seconds; "scaled" ones follow `Scale()`.
class Time {
public:
    /// The longest time that one frame can count for, however long it really took. It also caps the physics steps.
    static constexpr float kMaxDelta = 0.1f;

    /// Scaled time since the last frame; inside a physics step, the length of that step.
    static float Delta();
    static float UnscaledDelta();
    /// Scaled time since the start, as of this frame; inside a physics step, as of that step.
    static double Now();
    static double UnscaledNow();
    /// 0 during start-up, 1 in the first frame.
    static int64_t FrameCount();

    /// How fast scaled time runs; never negative. A change counts from the next frame.
    static float Scale();
    static void SetScale(float scale);

    /// The scaled time that one physics step covers.
    static float FixedStep();
    static void SetFixedStep(float seconds);
    static bool InPhysicsStep();
    /// How much of the next physics step has already passed, 0..1: the blend from the previous pose to the latest.
    static float StepBlend();

private:
    friend class Engine;

    static void BeginFrame(float unscaledSeconds);
    /// Enters the next physics step if one is due, and otherwise leaves the last.
    static bool NextPhysicsStep();
};

}  // namespace engine

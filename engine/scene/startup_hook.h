#pragma once

namespace engine {

/// The settings assets are loaded and enabled before the first of these.
enum class LoadPhase { AfterCodeLoad, BeforeFirstScene, AfterFirstScene };

/// Has a function run once per run, in a load phase. One line in a source file does it:
///
///     const StartupHook kStartPools{LoadPhase::BeforeFirstScene, &StartPools};
///
/// The hooks of one phase may not rely on each other. A failure is logged, and the others still run.
struct StartupHook {
    StartupHook(LoadPhase phase, void (*function)());

    static void RunAll(LoadPhase phase);
};

}  // namespace engine

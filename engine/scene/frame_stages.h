#pragma once

#include "engine/base/callback_list.h"

namespace engine {

/// The points of the frame at which the engine's facilities do their work, in the order in which they come.
enum class FrameStage {
    /// After posted actions: outside services call back.
    Services,
    /// Before each physics step's hooks.
    BeforePhysics,
    /// After each physics step's hooks: the simulation and its notifications.
    Physics,
    /// Once a frame, after its physics steps, however many there were.
    Interpolation,
    /// Queued touches and keys become this frame's input.
    Input,
    /// Interface pointer events. `OnFrame` and routines follow.
    Pointer,
    /// `OnLateFrame` follows.
    Animation,
    Cameras,
    Particles,
    /// Destruction follows.
    Layout,
    Draw,
    Count,
};

class FrameStages {
public:
    /// A facility subscribes its world here when the run first uses it.
    static CallbackList<>& On(FrameStage stage);
};

}  // namespace engine

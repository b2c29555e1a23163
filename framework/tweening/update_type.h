#pragma once

#include "framework/framework.h"

namespace framework {

/// When a pushed tween is advanced. `Segmented` is for many slow tweens: they take turns, a segment a frame, and always
/// follow the time scale.
enum class UpdateType { PerFrame, PerPhysicsStep, PerLateFrame, Segmented };

}  // namespace framework

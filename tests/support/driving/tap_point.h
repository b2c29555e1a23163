#pragma once

#include <string_view>

#include "engine/base/math/vector.h"

namespace engine {

/// Where, in pixels, a person would tap the thing of that name: a developer element (which may also go by its text, and
/// is scrolled into view), an active interface object, or an active object in the main camera's view. Throws
/// `Failure` when there is none on the screen.
Vec2 TapPointOf(std::string_view name);

}  // namespace engine

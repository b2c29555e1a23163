#pragma once

#include <span>

#include "engine/physics/simulation/touch.h"

namespace engine {

/// Tells the contact and trigger listeners how one step's touches differ from those of the step before.
/// Both lists are ordered by key.
void NotifyTouches(std::span<const simulation::Touch> earlier, std::span<const simulation::Touch> present);

}  // namespace engine

/*
 * Finds a parameter by a linear search for its id, giving a position that also fits copies of the
 * list.
 */
#include "engine/animation/states/animator_parameters.h"

#include <algorithm>

namespace engine {

int FindParameter(const AnimatorParameters& parameters, int id) {
    const auto found = std::ranges::find(parameters, id, &AnimatorParameter::id);
    return found != parameters.end() ? static_cast<int>(found - parameters.begin()) : -1;
}

}  // namespace engine

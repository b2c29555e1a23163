#pragma once

#include "engine/physics/rigidbody.h"
#include "game/game.h"

namespace game {

/// How carefully a body is simulated.
struct SolverSettings {
    static void Describe(TypeBuilder<SolverSettings>& type);

    void Apply(Rigidbody& body) const;

    int solverIterations = 12;
    int velocitySolverIterations = 12;
    /// Radians per second.
    float maxAngularSpeed = 30;
};

}  // namespace game

/*
 * Lists the solver settings as named fields and copies them onto a rigidbody; a later change to
 * the struct reaches that body only through another Apply.
 */
#include "game/fighters/ragdoll/solver_settings.h"

namespace game {

void SolverSettings::Describe(TypeBuilder<SolverSettings>& type) {
    type.Field("solverIterations", &SolverSettings::solverIterations);
    type.Field("velocitySolverIterations", &SolverSettings::velocitySolverIterations);
    type.Field("maxAngularSpeed", &SolverSettings::maxAngularSpeed);
}

void SolverSettings::Apply(Rigidbody& body) const {
    body.SetSolverIterations(solverIterations);
    body.SetSolverVelocityIterations(velocitySolverIterations);
    body.SetMaxAngularVelocity(maxAngularSpeed);
}

}  // namespace game

#pragma once

#include <vector>

#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/collision_space.h"
#include "engine/physics/simulation/islands.h"
#include "engine/physics/simulation/solver.h"

namespace engine::simulation {

/// Steps bodies, shapes and constraints, none of which it owns: remove each before destroying it.
/// Everything is walked in the order of adding, so equal calls give equal bits.
class Simulation {
public:
    Simulation();

    void Add(Body& body);
    void Remove(Body& body);
    void Add(Constraint& constraint) { _constraints.push_back(&constraint); }
    void Remove(Constraint& constraint) { std::erase(_constraints, &constraint); }
    CollisionSpace& Space() { return _space; }
    /// The immovable body at the origin, for constraints that hold on to the world.
    Body& Ground() { return _ground; }

    void Step(float seconds, const Vec3& gravity);

private:
    void Substep(float seconds, const Vec3& gravity);
    void WakeJoinedBodies();
    void GatherAwake();
    void EndStep(float seconds);

    Body _ground;
    CollisionSpace _space;
    Solver _solver;
    Islands _islands;
    std::vector<Body*> _bodies;
    std::vector<Constraint*> _constraints;

    std::vector<Body*> _awakeBodies;
    std::vector<Body*> _aimedBodies;
    std::vector<Constraint*> _awakeConstraints;
    std::span<btPersistentManifold* const> _contacts;
};

}  // namespace engine::simulation

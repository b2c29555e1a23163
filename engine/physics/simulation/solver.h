#pragma once

#include <span>
#include <vector>

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include "engine/physics/simulation/constraint.h"

namespace engine::simulation {

/// Bullet's impulse solver for contacts, with our constraints solved in the same iterations. Their rows are kept
/// here, because Bullet's own leave softness out of the diagonal and start from nothing in every substep.
class Solver : private btSequentialImpulseConstraintSolver {
public:
    /// Changes the velocities of `bodies` so that the contacts and constraints hold after `seconds`.
    /// `ground` stands in for the body of a shape that has none.
    void Solve(std::span<Body* const> bodies, std::span<btPersistentManifold* const> contacts,
               std::span<Constraint* const> constraints, Body& ground, float seconds);

private:
    /// A row, with what the iterations need worked out.
    struct ReadyRow {
        Vec3 spinA;
        Vec3 spinB;
        float effectiveMass;
        float impulse;
    };

    /// The rows of one constraint, and its two bodies in Bullet's pool.
    struct Block {
        Constraint* constraint;
        int bodyA;
        int bodyB;
        size_t firstRow;
        size_t endRow;
    };

    void convertJoints(btTypedConstraint**, int, const btContactSolverInfo& info) override;
    btScalar solveSingleIteration(int iteration, btCollisionObject** bodies, int bodyCount,
                                  btPersistentManifold** contacts, int contactCount, btTypedConstraint**, int,
                                  const btContactSolverInfo& info, btIDebugDraw*) override;

    void Prepare(const Block& block);
    void Relax(const Block& block);
    void ReportImpulses();

    std::span<Constraint* const> _constraints;
    std::vector<btCollisionObject*> _rigids;
    std::vector<btPersistentManifold*> _contacts;
    std::vector<std::pair<const btCollisionObject*, const btCollisionObject*>> _contactShapes;
    std::vector<Block> _blocks;
    std::vector<Row> _rows;
    std::vector<ReadyRow> _readyRows;
};

}  // namespace engine::simulation

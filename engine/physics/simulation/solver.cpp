/*
 * Solves joint rows and contacts together by hooking into Bullet's sequential impulse solver.
 * Solve hands over bodies and contacts but no Bullet joints; convertJoints builds and warm starts
 * our rows in their place, and each iteration relaxes them before Bullet handles the contacts.
 * Both sides work on the same solver bodies, reading and writing the velocity changes gathered
 * there, so each feels what the other did. The final impulses go back to the constraints for the
 * next warm start.
 */
#include "engine/physics/simulation/solver.h"

#include <utility>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/shape.h"

namespace engine::simulation {
namespace {

/// The share of its last impulse that a row starts with.
constexpr float kWarmStart = 0.85f;

struct Motion {
    Vec3 linear;
    Vec3 angular;
};

/// What the body would do if no row acted.
Motion FreeMotion(const btSolverBody& body) {
    return {FromBullet(body.m_linearVelocity + body.m_externalForceImpulse), FromBullet(body.m_angularVelocity)};
}

/// What the rows have added so far.
Motion SolvedMotion(const btSolverBody& body) {
    return {FromBullet(body.m_deltaLinearVelocity), FromBullet(body.m_deltaAngularVelocity)};
}

void SetSolvedMotion(btSolverBody& body, const Motion& motion) {
    body.m_deltaLinearVelocity = ToBullet(motion.linear);
    body.m_deltaAngularVelocity = ToBullet(motion.angular);
}

// The speed of B relative to A along the row. Its signs match the way impulses are applied, added
// to B and taken from A.
float SpeedAlong(const Row& row, const Motion& a, const Motion& b) {
    return glm::dot(row.linear, b.linear - a.linear) + glm::dot(row.angularB, b.angular) -
           glm::dot(row.angularA, a.angular);
}

}  // namespace

void Solver::Solve(std::span<Body* const> bodies, std::span<btPersistentManifold* const> contacts,
                   std::span<Constraint* const> constraints, Body& ground, float seconds) {
    btContactSolverInfo info;
    info.m_timeStep = seconds;
    info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    info.m_numIterations = 1;
    // Bullet stops early when the contacts are settled, knowing nothing of our rows.
    info.m_leastSquaresResidualThreshold = constraints.empty() ? 0 : -1;
    _rigids.clear();
    for (Body* body : bodies) {
        _rigids.push_back(&body->Rigid());
        // The most demanding body sets the count for the whole solve: bodies asking for 4 and 10
        // get 10.
        info.m_numIterations = std::max(info.m_numIterations, body->Settings().iterations);
    }

    // Contacts are found between shapes but solved between bodies.
    const auto rigidOf = [&](const btCollisionObject* shape) {
        // A shape without a carrier is fixed in the world, so the ground's rigid body stands in
        // for it.
        Body* carrier = Shape::Of(*shape).Carrier();
        return &(carrier ? *carrier : ground).Rigid();
    };
    _contacts.assign(contacts.begin(), contacts.end());
    _contactShapes.clear();
    for (btPersistentManifold* contact : contacts) {
        const auto [a, b] = _contactShapes.emplace_back(contact->getBody0(), contact->getBody1());
        contact->setBodies(rigidOf(a), rigidOf(b));
    }
    _constraints = constraints;
    solveGroup(_rigids.data(), std::ssize(_rigids), _contacts.data(), std::ssize(_contacts), nullptr, 0, info, nullptr,
               nullptr);
    // The manifolds must point at shapes again before anyone reads them: Simulation::EndStep
    // passes these same bodies to Shape::Of, which takes the user pointer for a Shape.
    for (size_t i = 0; i < contacts.size(); ++i)
        contacts[i]->setBodies(_contactShapes[i].first, _contactShapes[i].second);
    ReportImpulses();
}

void Solver::convertJoints(btTypedConstraint**, int, const btContactSolverInfo& info) {
    // Sized for the worst case before the loop, as growing later would invalidate the spans given
    // to BuildRows. The arrays never shrink; blocks mark which rows are in use.
    _rows.resize(std::max(_rows.size(), _constraints.size() * Row::kMostPerConstraint));
    _readyRows.resize(_rows.size());
    _blocks.clear();
    size_t used = 0;
    for (Constraint* constraint : _constraints) {
        // Blocks keep indices, not references, because the solver body pool may move in memory
        // when it grows.
        const int a = getOrInitSolverBody(constraint->A().Rigid(), info.m_timeStep);
        const int b = getOrInitSolverBody(constraint->B().Rigid(), info.m_timeStep);
        const size_t first = used;
        used +=
            constraint->BuildRows(std::span(_rows).subspan(first).first<Row::kMostPerConstraint>(), info.m_timeStep);
        Prepare(_blocks.emplace_back(Block{constraint, a, b, first, used}));
    }
}

void Solver::Prepare(const Block& block) {
    btSolverBody& bodyA = m_tmpSolverBodyPool[block.bodyA];
    btSolverBody& bodyB = m_tmpSolverBodyPool[block.bodyB];
    const Vec3 yieldA = FromBullet(bodyA.m_invMass), yieldB = FromBullet(bodyB.m_invMass);
    const Motion freeA = FreeMotion(bodyA), freeB = FreeMotion(bodyB);
    Motion a = SolvedMotion(bodyA), b = SolvedMotion(bodyB);
    for (size_t i = block.firstRow; i < block.endRow; ++i) {
        Row& row = _rows[i];
        ReadyRow& ready = _readyRows[i];
        ready.spinA = block.constraint->A().SpinFrom(row.angularA);
        ready.spinB = block.constraint->B().SpinFrom(row.angularB);
        // The speed that a unit impulse gains along the row, plus the softness. For a straight
        // push without levers between two bodies of inverse mass 1 it is 2, so the effective mass
        // is 0.5.
        const float yield = glm::dot(row.linear * row.linear, yieldA + yieldB) + glm::dot(row.angularA, ready.spinA) +
                            glm::dot(row.angularB, ready.spinB) + row.softness;
        // When neither side can move, nothing yields, and a zero mass turns the row off instead of
        // dividing by zero.
        ready.effectiveMass = yield > 1e-9f ? 1 / yield : 0;
        // From here on the bias is the change still wanted from the rows, so Relax can compare it
        // with the solved motion alone. A wanted speed of 0 and a free speed of 3 give -3.
        row.bias -= SpeedAlong(row, freeA, freeB);
        // Clamped because the bounds may differ from last time; a limit row, for one, must not
        // start with a pull.
        ready.impulse = Clamp(kWarmStart * block.constraint->LastImpulse(row.slot), row.lowest, row.highest);
        // Applied at once, so that the first iteration already starts from these velocities.
        a = {a.linear - row.linear * yieldA * ready.impulse, a.angular - ready.spinA * ready.impulse};
        b = {b.linear + row.linear * yieldB * ready.impulse, b.angular + ready.spinB * ready.impulse};
    }
    SetSolvedMotion(bodyA, a);
    SetSolvedMotion(bodyB, b);
}

btScalar Solver::solveSingleIteration(int iteration, btCollisionObject** bodies, int bodyCount,
                                      btPersistentManifold** contacts, int contactCount, btTypedConstraint**, int,
                                      const btContactSolverInfo& info, btIDebugDraw*) {
    // Contacts come after the rows in each iteration and so have the last word when the two
    // disagree.
    for (const Block& block : _blocks) Relax(block);
    return btSequentialImpulseConstraintSolver::solveSingleIteration(iteration, bodies, bodyCount, contacts,
                                                                     contactCount, nullptr, 0, info, nullptr);
}

void Solver::Relax(const Block& block) {
    btSolverBody& bodyA = m_tmpSolverBodyPool[block.bodyA];
    btSolverBody& bodyB = m_tmpSolverBodyPool[block.bodyB];
    const Vec3 yieldA = FromBullet(bodyA.m_invMass), yieldB = FromBullet(bodyB.m_invMass);
    Motion a = SolvedMotion(bodyA), b = SolvedMotion(bodyB);
    for (size_t i = block.firstRow; i < block.endRow; ++i) {
        const Row& row = _rows[i];
        ReadyRow& ready = _readyRows[i];
        // The softness makes the row give way in proportion to the impulse it already carries,
        // which is how a spring settles short of its target.
        const float shortfall = row.bias - row.softness * ready.impulse - SpeedAlong(row, a, b);
        // The total is clamped, not the change, so an earlier push can be taken back. With a total
        // of 2, a lower bound of 0 and a correction of -5, the total becomes 0 and the change is
        // -2.
        const float impulse = Clamp(ready.impulse + shortfall * ready.effectiveMass, row.lowest, row.highest);
        const float change = impulse - std::exchange(ready.impulse, impulse);
        a = {a.linear - row.linear * yieldA * change, a.angular - ready.spinA * change};
        b = {b.linear + row.linear * yieldB * change, b.angular + ready.spinB * change};
    }
    SetSolvedMotion(bodyA, a);
    SetSolvedMotion(bodyB, b);
}

void Solver::ReportImpulses() {
    for (const Block& block : _blocks) {
        // Old impulses are dropped before the new ones are handed over, even for a constraint that
        // built no rows this time.
        block.constraint->ForgetImpulses();
        for (size_t i = block.firstRow; i < block.endRow; ++i)
            block.constraint->TakeImpulse(_rows[i], _readyRows[i].impulse);
    }
}

}  // namespace engine::simulation

/*
 * Advances the world by one step, split into substeps that each find contacts, solve and
 * integrate. Waking comes before the awake lists are gathered, since the solver sees only what
 * those lists hold. Falling asleep is decided once, at the end of the step, from the constraints
 * and contacts that tie awake bodies together.
 */
#include "engine/physics/simulation/simulation.h"

namespace engine::simulation {
namespace {

/// With two, ropes pull the joints of a ragdoll visibly apart.
constexpr int kSubsteps = 4;

}  // namespace

Simulation::Simulation() {
    // The ground is not in _bodies and never passes through Add, so its flag is set here.
    _ground._isSimulated = true;
}

void Simulation::Add(Body& body) {
    _bodies.push_back(&body);
    body._isSimulated = true;
    for (Constraint* constraint : body._constraints) constraint->WakeBodies();
}

void Simulation::Remove(Body& body) {
    for (Constraint* constraint : body._constraints) constraint->WakeBodies();
    // Forget wakes the body's whole island and drops its sleeper entries, so the islands keep no
    // pointer to a sleeper that is leaving.
    _islands.Forget(body);
    body._isSimulated = false;
    body._aim.reset();
    body.Halt();
    std::erase(_bodies, &body);
}

void Simulation::Step(float seconds, const Vec3& gravity) {
    _aimedBodies.clear();
    for (Body* body : _bodies) {
        body->BeginStep(seconds);
        if (body->_aim) _aimedBodies.push_back(body);
    }
    for (Constraint* constraint : _constraints) constraint->BeginStep(seconds);
    _space.BeginStep();
    WakeJoinedBodies();
    GatherAwake();
    for (int i = 0; i < kSubsteps; ++i) {
        Substep(seconds / kSubsteps, gravity);
        // Checked after the substep, not before, because a resting world must still look for
        // contacts once: SpreadWaking may then refill the awake list.
        if (_awakeBodies.empty() && _aimedBodies.empty()) break;
    }
    EndStep(seconds);
}

void Simulation::Substep(float seconds, const Vec3& gravity) {
    _space.FindContacts();
    // Bodies woken since the lists were gathered bring their islands with them. The lists must be
    // rebuilt before solving, or those bodies would miss this substep.
    if (_islands.SpreadWaking()) GatherAwake();
    _contacts = _space.GatherContacts();
    for (Body* body : _awakeBodies) body->PrepareSubstep(gravity, seconds, kSubsteps);
    if (!_awakeBodies.empty()) _solver.Solve(_awakeBodies, _contacts, _awakeConstraints, _ground, seconds);
    for (Body* body : _awakeBodies) body->Integrate(seconds);
    for (Body* body : _aimedBodies) body->Integrate(seconds);
}

void Simulation::WakeJoinedBodies() {
    for (Constraint* constraint : _constraints) {
        if (!constraint->IsHolding()) continue;
        const Body &a = constraint->A(), &b = constraint->B();
        if ((a.IsAsleep() && b.IsStirring()) || (b.IsAsleep() && a.IsStirring())) constraint->WakeBodies();
    }
    _islands.SpreadWaking();
}

void Simulation::GatherAwake() {
    _awakeBodies.clear();
    for (Body* body : _bodies) {
        if (body->IsAwake()) _awakeBodies.push_back(body);
    }
    _awakeConstraints.clear();
    for (Constraint* constraint : _constraints) {
        if (constraint->IsHolding() && (constraint->A().IsAwake() || constraint->B().IsAwake())) {
            _awakeConstraints.push_back(constraint);
        }
    }
}

void Simulation::EndStep(float seconds) {
    _space.EndStep();
    for (Body* body : _bodies) body->EndStep(seconds);
    // The islands borrow _awakeBodies, so it must not be gathered again until PutStillOnesToSleep
    // has run.
    _islands.Begin(_awakeBodies);
    for (Constraint* constraint : _awakeConstraints) {
        constraint->EndStep(seconds);
        _islands.Link(&constraint->A(), &constraint->B());
    }
    for (const btPersistentManifold* contact : _contacts) {
        // These are the contacts of the last substep that ran. A shape fixed in the world has a
        // null carrier, which Link ignores, so two piles on the same fixed floor remain separate
        // islands.
        _islands.Link(Shape::Of(*contact->getBody0()).Carrier(), Shape::Of(*contact->getBody1()).Carrier());
    }
    _islands.PutStillOnesToSleep();
}

}  // namespace engine::simulation

/*
 * Ties two bodies together for a solver that works on rows, one equation each. BeginStep eases the
 * drives' target, BuildRows writes the rows of a substep, TakeImpulse stores what the solver found
 * for a row, and EndStep turns the step's impulses into smoothed loads. Both bodies point back to
 * the constraint, so Connect and Disconnect must change their lists together.
 */
#include "engine/physics/simulation/constraint.h"

#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/row_builder.h"

namespace engine::simulation {
namespace {

/// Radians per second. A target that jumps would tear limbs off.
constexpr float kTargetTurnRate = 10;
/// The share of a step's load that enters the smoothed load.
constexpr float kLoadBlend = 0.25f;

}  // namespace

void Constraint::Connect(Body& a, Body& b) {
    Disconnect();
    _a = &a;
    _b = &b;
    a._constraints.push_back(this);
    b._constraints.push_back(this);
    // Refiltering one body is enough, since a pair is made anew when either of its proxies is.
    b.RefilterShapes();
    WakeBodies();
}

void Constraint::Disconnect() {
    if (!_a) return;
    WakeBodies();
    _b->RefilterShapes();
    std::erase(_a->_constraints, this);
    std::erase(_b->_constraints, this);
    _a = _b = nullptr;
    _easedTarget.reset();
    _forceLoad = _torqueLoad = 0;
    ForgetImpulses();
}

bool Constraint::IsHolding() const {
    return _a && _a->IsSimulated() && _b->IsSimulated();
}

void Constraint::WakeBodies() {
    if (!_a) return;
    _a->Wake();
    _b->Wake();
}

Quat Constraint::RelativeRotation() const {
    return glm::conjugate(_a->Rotation() * settings.frameA.rotation) * _b->Rotation() * settings.frameB.rotation;
}

void Constraint::BeginStep(float seconds) {
    if (!IsHolding() || (!_a->IsDynamic() && !_b->IsDynamic())) {
        if (_easedTarget) ForgetImpulses();
        _easedTarget.reset();
        _forceLoad = _torqueLoad = 0;
        return;
    }
    if (!_easedTarget) _easedTarget = RelativeRotation();
    if (*_easedTarget == settings.target) return;
    const float mostTurn = kTargetTurnRate * seconds;
    // The dot product is the cosine of half the angle between them, and its sign is dropped
    // because q and -q are the same rotation. A step of 0.02 seconds allows a turn of 0.2 radians.
    const bool isNear = std::abs(glm::dot(*_easedTarget, settings.target)) >= std::cos(mostTurn / 2);
    _easedTarget =
        isNear ? settings.target : RotateTowards(*_easedTarget, settings.target, mostTurn * kRadiansToDegrees);
}

int Constraint::BuildRows(std::span<Row, Row::kMostPerConstraint> rows, float seconds) const {
    RowBuilder builder(settings, *_a, *_b, rows, seconds);
    builder.AddDrives(_easedTarget.value_or(settings.target));
    builder.AddAngularStops();
    builder.AddLinearStops();
    builder.AddTether();
    return builder.Count();
}

void Constraint::TakeImpulse(const Row& row, float impulse) {
    _impulses[row.slot] = impulse;
    // Slots 9 to 14 add to the force and 3 to 8 to the torque, while 0 to 2 only store their
    // impulse.
    if (row.slot >= Row::kLinearSlots) {
        _stepImpulse += row.linear * impulse;
    } else if (row.slot >= Row::kAngularSlots) {
        _stepAngularImpulse += row.angularB * impulse;
    }
}

void Constraint::EndStep(float seconds) {
    // A steady force of 100 reads as 25 after one step and 43.75 after two.
    _forceLoad += kLoadBlend * (glm::length(_stepImpulse) / seconds - _forceLoad);
    _torqueLoad += kLoadBlend * (glm::length(_stepAngularImpulse) / seconds - _torqueLoad);
    _stepImpulse = _stepAngularImpulse = Vec3(0);
}

}  // namespace engine::simulation

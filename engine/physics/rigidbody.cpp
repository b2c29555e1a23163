/*
 * Carries a body's public calls over to its simulated counterpart, which it reaches through a link
 * that lives as long as the component. Plain setters only mark the settings as changed, while
 * velocities and pushes bring the link up to date first. Every push passes `TakesPush`, is freed
 * of its mass, and ends in `Push`. Enabling and disabling add the link to the world and remove it.
 */
#include "engine/physics/rigidbody.h"

#include "engine/base/failure.h"
#include "engine/physics/world/physics_world.h"

namespace engine {
namespace {

const RegisterTypes<Rigidbody> kTypes;

void RequireFinite(const Vec3& value, const Rigidbody& body) {
    if (!IsFinite(value)) throw ArgumentFailure("{} was given a vector that is not finite", body.ToString());
}

bool DividesByMass(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Impulse;
}

/// Both changes are already divided by the mass.
void Push(simulation::Body& body, const Vec3& linear, const Vec3& angular, ForceMode mode) {
    // Forces and accelerations are handed over for the step to apply, the other two modes change
    // the velocity here. With mass 2, an amount of 10 is an acceleration of 5 as `Force`, a gain
    // of 5 as `Impulse` and of 10 as `VelocityChange`.
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        body.Accelerate(linear, angular);
    } else {
        body.SetVelocity(body.Velocity() + linear);
        body.SetAngularVelocity(body.AngularVelocity() + angular);
    }
    body.Wake();
}

}  // namespace

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
    type.ExecutionOrder(kExecutionOrder);
    type.Field("_mass", &Rigidbody::_mass);
    type.Field("_drag", &Rigidbody::_drag);
    type.Field("_angularDrag", &Rigidbody::_angularDrag);
    type.Field("_useGravity", &Rigidbody::_useGravity);
    type.Field("_isKinematic", &Rigidbody::_isKinematic);
    type.Field("_frozen", &Rigidbody::_frozen);
    type.Field("_maxAngularVelocity", &Rigidbody::_maxAngularVelocity);
    type.Field("_solverIterations", &Rigidbody::_solverIterations);
    type.Field("_solverVelocityIterations", &Rigidbody::_solverVelocityIterations);
    type.Field("_minGyrationRadius", &Rigidbody::_minGyrationRadius);
    type.Method("SetKinematic", &Rigidbody::SetKinematic);
}

Rigidbody::Rigidbody() : _link(std::make_unique<BodyLink>(*this)) {}

Rigidbody::~Rigidbody() = default;

void Rigidbody::SetKinematic(bool isKinematic) {
    if (isKinematic == _isKinematic) return;
    Change(_isKinematic, isKinematic);
    // Synced at once, so that calls right after this one already meet the body in its new mode.
    _link->Sync();
}

void Rigidbody::MovePosition(const Vec3& position) {
    RequireFinite(position, *this);
    // An inactive body takes no part in a step that could bring it there, so its object is moved
    // directly.
    IsActiveAndEnabled() ? _link->MoveTo(position) : SetPosition(position);
}

void Rigidbody::MoveRotation(const Quat& rotation) {
    // Turning a vector spreads a bad component of the quaternion into the result, where the vector
    // check finds it.
    RequireFinite(rotation * kForward, *this);
    IsActiveAndEnabled() ? _link->TurnTo(glm::normalize(rotation)) : SetRotation(rotation);
}

Vec3 Rigidbody::WorldCenterOfMass() const {
    // The centre depends on the colliders, so their changes must be taken in before it is read.
    _link->SyncWithColliders();
    return Position() + Rotation() * _link->Simulated().LocalCenter();
}

Vec3 Rigidbody::Velocity() const {
    return _link->Simulated().Velocity();
}

void Rigidbody::SetVelocity(const Vec3& velocity) {
    RequireFinite(velocity, *this);
    // Returning before `Wake` lets a sleeping body sleep on when nothing would change.
    if (_isKinematic || velocity == Velocity()) return;
    _link->Sync();
    _link->Simulated().SetVelocity(velocity);
    _link->Simulated().Wake();
}

Vec3 Rigidbody::AngularVelocity() const {
    return _link->Simulated().AngularVelocity();
}

void Rigidbody::SetAngularVelocity(const Vec3& velocity) {
    RequireFinite(velocity, *this);
    if (_isKinematic || velocity == AngularVelocity()) return;
    _link->Sync();
    _link->Simulated().SetAngularVelocity(velocity);
    _link->Simulated().Wake();
}

// The gate for all pushes. A vector that is not finite throws even when the body would ignore it,
// and a zero push does not wake. Callers read mass and inertia only after this, because it brings
// them in line with the colliders.
bool Rigidbody::TakesPush(const Vec3& amount) {
    RequireFinite(amount, *this);
    if (_isKinematic || !IsActiveAndEnabled() || amount == Vec3(0)) return false;
    _link->SyncWithColliders();
    return true;
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (!TakesPush(force)) return;
    simulation::Body& body = _link->Simulated();
    Push(body, DividesByMass(mode) ? force / body.Settings().mass : force, Vec3(0), mode);
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (!TakesPush(torque)) return;
    simulation::Body& body = _link->Simulated();
    Push(body, Vec3(0), DividesByMass(mode) ? body.SpinFrom(torque) : torque, mode);
}

void Rigidbody::AddRelativeTorque(const Vec3& torque, ForceMode mode) {
    AddTorque(Rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode) {
    RequireFinite(position, *this);
    if (!TakesPush(force)) return;
    simulation::Body& body = _link->Simulated();
    const float mass = body.Settings().mass;
    // `SpinFrom` expects an amount that still includes the mass, so the modes without it are
    // multiplied first. With mass 4, a velocity change of 3 becomes 12 for the spin and 3 again
    // for the linear part.
    const Vec3 weighted = DividesByMass(mode) ? force : force * mass;
    Push(body, weighted / mass, body.SpinFrom(glm::cross(position - WorldCenterOfMass(), weighted)), mode);
}

void Rigidbody::AddExplosionForce(float force, const Vec3& center, float radius, float upwardsModifier,
                                  ForceMode mode) {
    const Vec3 centerOfMass = WorldCenterOfMass();
    // Without colliders the body counts as a single point at its centre of mass.
    const Bounds bounds = _link->ColliderBounds().value_or(Bounds{centerOfMass, Vec3(0)});
    // Measured from the true centre, not the lowered source. With radius 5 and the nearest point 2
    // away the strength is 0.6; from 5 on it is 0, and the push is dropped without waking the
    // body.
    const float strength = radius > 0 ? Clamp01(1 - glm::distance(bounds.ClosestPoint(center), center) / radius) : 1;
    const Vec3 source = center - kUp * upwardsModifier;
    // Inside the bounds the closest point would be the source itself and give no direction, so the
    // centre of mass is used.
    const Vec3 point = bounds.Contains(source) ? centerOfMass : bounds.ClosestPoint(source);
    const Vec3 away = Normalized(point - source);
    // If the source lies exactly at that point, the push goes straight up.
    AddForceAtPosition((away == Vec3(0) ? kUp : away) * (force * strength), point, mode);
}

bool Rigidbody::IsAsleep() const {
    return _link->Simulated().IsAsleep();
}

void Rigidbody::OnCreate() {
    // Given once at creation rather than on enabling, so the number stays the same through
    // deactivation.
    _link->serial = PhysicsWorld::Current().NextSerial();
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Current().Add(*_link);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Current().Remove(*_link);
}

void Rigidbody::OnParentChanged() {
    // A new parent can change which body is the nearest one above a collider, and so the shapes of
    // bodies.
    PhysicsWorld::Current().NoteHierarchyChanged();
}

}  // namespace engine

/*
 * Holds the mass, pose and motion of a rigid body in a btRigidBody, which Bullet places by its
 * centre of mass, while Place and Aim take poses of the origin. New settings only raise a flag,
 * and UpdateMass applies them at the latest when the next step begins. A step runs BeginStep, then
 * PrepareSubstep and Integrate for each substep, then EndStep. The rotation is also kept as a
 * quaternion, which must change together with Bullet's transform.
 */
#include "engine/physics/simulation/body.h"

#include "engine/physics/simulation/constraint.h"
#include "engine/physics/simulation/shape.h"

namespace engine::simulation {
namespace {

constexpr float kRestSpeed = 0.02f;
constexpr float kRestSpin = 0.04f;

/// The inertia of a solid about the axes of its body, for a mass of one.
Vec3 UnitInertiaOf(const Shape& shape, const Vec3& center) {
    // Only the diagonal of the turned inertia is kept: each body axis gets the shape's three
    // inertias, weighted by squared direction cosines. The lever then adds its squared distance
    // from each axis, so a lever of (3, 0, 0) adds (0, 9, 9).
    const Mat3 axes = glm::mat3_cast(shape.Offset().rotation);
    const Mat3 squares(axes[0] * axes[0], axes[1] * axes[1], axes[2] * axes[2]);
    const Vec3 lever = shape.Offset().position - center;
    return squares * shape.Geometry().UnitInertia() + (Vec3(LengthSquared(lever)) - lever * lever);
}

}  // namespace

Body::Body() : _rigid(0, nullptr, nullptr) {
    _rigid.setFlags(0);  // No gyroscopic term.
}

Body::~Body() {
    while (!_shapes.empty()) _shapes.back()->Attach(nullptr);
    while (!_constraints.empty()) _constraints.back()->Disconnect();
}

void Body::SetSettings(const BodySettings& settings) {
    if (settings.isKinematic != _settings.isKinematic) {
        if (settings.isKinematic) Halt();
        _aim.reset();
        RefilterShapes();
    }
    _settings = settings;
    _keptByDrag.reset();
    _massChanged = true;
    Wake();
}

void Body::MeasureShapes() {
    const auto weight = [](const Shape* shape) { return shape->IsTrigger() ? 0 : shape->Geometry().Volume(); };
    float volume = 0;
    for (const Shape* shape : _shapes) volume += weight(shape);
    // Read before the local centre changes, so that Place can move the centre of mass and leave
    // the origin where it was.
    const Pose origin = OriginPose();
    _localCenter = _unitInertia = Vec3(0);
    // Volumes of 1 and 3 at x = 0 and x = 4 put the centre at x = 3. If only triggers are
    // attached, it stays at the origin.
    if (volume > 0) {
        for (const Shape* shape : _shapes) _localCenter += shape->Offset().position * (weight(shape) / volume);
        for (const Shape* shape : _shapes)
            _unitInertia += UnitInertiaOf(*shape, _localCenter) * (weight(shape) / volume);
    }
    Place(origin);
}

void Body::UpdateMass() {
    if (!_massChanged && !_shapesChanged) return;
    if (_shapesChanged) MeasureShapes();
    _massChanged = _shapesChanged = false;

    const float mass = IsDynamic() ? _settings.mass : 0;
    // The default radius of 0.15 gives at least 0.0225 per unit of mass. The floor is above zero
    // even for a radius of zero, so that only the axes frozen on purpose get an infinite inertia
    // while there is mass.
    const float leastInertia = std::max(_settings.minGyrationRadius * _settings.minGyrationRadius, 1e-6f);
    // Bullet reads an inertia of zero as infinite.
    _rigid.setMassProps(mass, ToBullet(glm::max(_unitInertia, leastInertia) * mass * _settings.turningAxes));
    // Must follow setMassProps, which marks a body without mass as static.
    _rigid.setCollisionFlags(IsDynamic() ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
    _rigid.setLinearFactor(ToBullet(_settings.movingAxes));
    _rigid.updateInertiaTensor();
    SetVelocity(Velocity());
    SetAngularVelocity(AngularVelocity());
}

void Body::SetTransform(const Pose& centerOfMass) {
    _rotation = centerOfMass.rotation;
    _rigid.setWorldTransform(ToBullet(centerOfMass));
    if (IsDynamic()) _rigid.updateInertiaTensor();
}

void Body::Place(const Pose& pose) {
    SetTransform({pose.position + pose.rotation * _localCenter, pose.rotation});
    _wasMoved = true;
    Wake();
}

void Body::SetVelocity(const Vec3& velocity) {
    _rigid.setLinearVelocity(ToBullet(velocity * _settings.movingAxes));
}

void Body::SetAngularVelocity(const Vec3& velocity) {
    const bool isFree = _settings.turningAxes == Vec3(1);
    // The mask is in the body's own axes, so the spin is turned into them and back. With the body
    // turned 90 degrees about z and its own x frozen, spin about world y is lost.
    const Vec3 allowed = isFree ? velocity : _rotation * (glm::conjugate(_rotation) * velocity * _settings.turningAxes);
    _rigid.setAngularVelocity(ToBullet(allowed));
}

Vec3 Body::SpinFrom(const Vec3& impulse) const {
    return FromBullet(_rigid.getInvInertiaTensorWorld() * ToBullet(impulse));
}

void Body::Accelerate(const Vec3& linear, const Vec3& angular) {
    _acceleration += linear;
    _angularAcceleration += angular;
}

void Body::Halt() {
    _rigid.setLinearVelocity({0, 0, 0});
    _rigid.setAngularVelocity({0, 0, 0});
    _rigid.clearForces();
    _acceleration = _angularAcceleration = Vec3(0);
}

void Body::Wake() {
    _isAsleep = false;
    _restSeconds = 0;
}

bool Body::IsJoinedWithoutCollisionTo(const Body& other) const {
    return std::ranges::any_of(_constraints, [&](const Constraint* constraint) {
        return constraint->Joins(other) && !constraint->settings.bodiesCollide;
    });
}

void Body::RefilterShapes() {
    for (Shape* shape : _shapes) shape->Refilter();
}

void Body::BeginStep(float seconds) {
    UpdateMass();
    if (!_aim) return;
    const Vec3 travel = _aim->position + _aim->rotation * _localCenter - CenterOfMass();
    // A travel of 0.5 in a step of 0.02 seconds needs a speed of 25. It goes straight to Bullet,
    // so the frozen axes do not hold back an aimed body.
    _rigid.setLinearVelocity(ToBullet(travel / seconds));
    _rigid.setAngularVelocity(ToBullet(RotationVector(_aim->rotation * glm::conjugate(_rotation)) / seconds));
    _wasMoved = true;
}

// Drag and the cap on spin come before the solve: capping afterwards pulls joints apart.
void Body::PrepareSubstep(const Vec3& gravity, float seconds, int substeps) {
    if (!_keptByDrag) {
        const Vec2 drags(_settings.drag, _settings.angularDrag);
        // The exponent spreads the step's drag over the substeps, whose shares multiply to 1 / (1
        // + drag × step) whatever their number. With drag × step = 1 and two substeps, each keeps
        // 0.707 and both together one half.
        _keptByDrag = glm::pow(1.0f + drags * (seconds * substeps), Vec2(-1.0f / substeps));
    }
    SetVelocity(Velocity() * _keptByDrag->x);
    const Vec3 spin = (AngularVelocity() + _angularAcceleration * seconds) * _keptByDrag->y;
    SetAngularVelocity(ClampLength(spin, _settings.maxAngularSpeed));
    // Bullet adds forces up, so those of the last substep must go before the acceleration is
    // applied again.
    _rigid.clearForces();
    _rigid.applyCentralForce(
        ToBullet((_settings.usesGravity ? _acceleration + gravity : _acceleration) * _settings.mass));
}

void Body::Integrate(float seconds) {
    btTransform next;
    _rigid.predictIntegratedTransform(seconds, next);
    _rigid.setWorldTransform(next);
    _rigid.updateInertiaTensor();
    _rotation = FromBullet(next.getRotation());
}

void Body::EndStep(float seconds) {
    // Comes before Place, which sets it again: an aimed body that has arrived still stirs in the
    // next step, when its contacts are looked at where it landed.
    _wasMoved = false;
    if (_aim) {
        Place(*_aim);
        _aim.reset();
        Halt();
    }
    if (!IsAwake()) return;
    _acceleration = _angularAcceleration = Vec3(0);
    const bool isStill =
        LengthSquared(Velocity()) < kRestSpeed * kRestSpeed && LengthSquared(AngularVelocity()) < kRestSpin * kRestSpin;
    _restSeconds = isStill ? _restSeconds + seconds : 0;
}

}  // namespace engine::simulation

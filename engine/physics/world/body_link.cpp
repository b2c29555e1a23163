/*
 * Carries poses and settings between a scene object and its simulated body. Before a step, changed
 * settings and a pose set from outside flow into the body; afterwards the body's pose flows back
 * to the object, blended across the last step if asked. A pose counts as set from outside when the
 * object's version has moved on and its numbers differ from those last seen here. The calls must
 * run as BeginStep, simulation, EndStep, Show, because Show blends from the pose that BeginStep
 * saved.
 */
#include "engine/physics/world/body_link.h"

#include "engine/physics/world/collider_link.h"

namespace engine {
namespace {

constexpr float kLeastMass = 1e-5f;
constexpr int kMostIterations = 255;

// A new parent rewrites an object's pose with slightly other numbers, which must not count as a move.
bool IsSamePlace(const Vec3& a, const Vec3& b) {
    // The allowance grows with the distance from the origin, as float rounding does. At 1000 units
    // out the squared limit is 1e-8 + 1e-12 * 1e6, so shifts up to about 0.001 units are ignored.
    return LengthSquared(a - b) <= 1e-8f + 1e-12f * LengthSquared(a);
}

bool IsSameRotation(const Quat& a, const Quat& b) {
    // A quaternion and its negative are the same rotation, so `b` is first flipped to the side of
    // `a`.
    const Quat difference = a - b * Sign(glm::dot(a, b));
    return glm::dot(difference, difference) <= 1e-9f;
}

Vec3 FreeAxes(FrozenAxes frozen, FrozenAxes x) {
    // The flags for Y and Z must be the two bits after the one for X, since the axis number shifts
    // the flag. A free axis gives 1, a frozen one 0.
    const auto isFree = [&](int axis) { return (static_cast<int>(frozen) & static_cast<int>(x) << axis) == 0; };
    return Vec3(isFree(0), isFree(1), isFree(2));
}

}  // namespace

bool IsSameScale(const Vec3& a, const Vec3& b) {
    return LengthSquared(a - b) <= 1e-8f * LengthSquared(a);
}

void BodyLink::Reset() {
    const SceneObject& object = _owner.Node();
    _poseVersion = object.PoseVersion();
    // Both ends of the blend start out equal, so the object does not glide in from an old place.
    _shown = _beforeStep = {object.Position(), object.Rotation()};
    _isMoving = false;
    _wantedPosition.reset();
    _wantedRotation.reset();
    ApplySettings();
    _body.SetScale(object.WorldScale());
    _body.Place(_shown);
}

void BodyLink::Sync() {
    if (_owner._settingsChanged) ApplySettings();
    if (_poseVersion != _owner.Node().PoseVersion()) ReadPose();
}

void BodyLink::SyncWithColliders() {
    Sync();
    // The body goes first because a collider's offset is multiplied by the body's scale, which may
    // just have changed.
    for (ColliderLink* collider : colliders) collider->Sync();
    _body.UpdateMass();
}

void BodyLink::ApplySettings() {
    _owner._settingsChanged = false;
    _body.SetSettings({
        .mass = std::max(kLeastMass, _owner._mass),
        .drag = std::max(0.0f, _owner._drag),
        .angularDrag = std::max(0.0f, _owner._angularDrag),
        .maxAngularSpeed = std::max(0.0f, _owner._maxAngularVelocity),
        .minGyrationRadius = _owner._minGyrationRadius,
        .iterations = std::min(std::max(_owner._solverIterations, _owner._solverVelocityIterations), kMostIterations),
        .usesGravity = _owner._useGravity,
        .isKinematic = _owner._isKinematic,
        .movingAxes = FreeAxes(_owner._frozen, FrozenAxes::PositionX),
        .turningAxes = FreeAxes(_owner._frozen, FrozenAxes::RotationX),
    });
}

void BodyLink::ReadPose() {
    const SceneObject& object = _owner.Node();
    _poseVersion = object.PoseVersion();
    if (const Vec3 scale = object.WorldScale(); !IsSameScale(scale, _body.Scale())) _body.SetScale(scale);

    const bool wasMoved = !IsSamePlace(object.Position(), _shown.position);
    const bool wasTurned = !IsSameRotation(object.Rotation(), _shown.rotation);
    if (!wasMoved && !wasTurned) return;
    // Starts from the simulated pose, so a change of position alone keeps the body's exact
    // rotation and not the blended one that the object shows, and the other way round.
    Pose pose = _body.OriginPose();
    if (wasMoved) pose.position = _beforeStep.position = _shown.position = object.Position();
    if (wasTurned) pose.rotation = _beforeStep.rotation = _shown.rotation = object.Rotation();
    _body.Place(pose);
}

void BodyLink::ReassignColliders() {
    struct {
        void push_back(Collider* collider) {
            if (collider->IsActiveAndEnabled()) ColliderLink::Of(*collider).FindBody();
        }
    } reassigner;
    _owner.Node().CollectComponentsInChildren<Collider>(reassigner, Search::IncludeInactive);
}

std::optional<Bounds> BodyLink::ColliderBounds() {
    std::optional<Bounds> bounds;
    for (ColliderLink* collider : colliders) {
        if (collider->Owner().IsTrigger()) continue;
        if (!bounds) bounds = collider->Shown().bounds;
        bounds->Encapsulate(collider->Shown().bounds);
    }
    return bounds;
}

void BodyLink::BeginStep() {
    Sync();
    const bool isWantedElsewhere = _wantedPosition || _wantedRotation;
    // `_isMoving` still describes the previous step here, so a body that fell asleep in it has its
    // start pose refreshed once more. If something wakes it in a later step, Show then blends from
    // where it rested.
    if (_isMoving || isWantedElsewhere || _body.IsAwake()) _beforeStep = _body.OriginPose();
    _isMoving = isWantedElsewhere || _body.IsAwake();
    if (!isWantedElsewhere) return;
    // A part that was not asked for keeps its value from the start of the step.
    const Pose wanted{_wantedPosition.value_or(_beforeStep.position), _wantedRotation.value_or(_beforeStep.rotation)};
    _body.IsDynamic() ? _body.Place(wanted) : _body.Aim(wanted);
    _wantedPosition.reset();
    _wantedRotation.reset();
}

void BodyLink::Show(float blend) {
    SceneObject& object = _owner.Node();
    // A sleeping body is written too when one above has carried its object along.
    if (!_isMoving && _poseVersion == object.PoseVersion()) return;
    Pose pose = _body.OriginPose();
    if (_isMoving && blend < 1) {
        pose = {Lerp(_beforeStep.position, pose.position, blend), Lerp(_beforeStep.rotation, pose.rotation, blend)};
    }
    object.SetPose(pose.position, pose.rotation);
    // The version and pose are read back after the write, so that the next Sync does not take it
    // for a move by someone else.
    _poseVersion = object.PoseVersion();
    _shown = {object.Position(), object.Rotation()};
}

}  // namespace engine

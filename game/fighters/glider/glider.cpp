/*
 * Moves a kinematic platform back and forth between two points and tilts it with its motion. Each
 * frame eases the speed up or down; each physics step turns that speed into distance, the distance
 * into a point on the path, and the change of point into a tilt. The distance, the last position
 * and the lean carry over from step to step. Once the body stops being kinematic, the steps no
 * longer touch it.
 */
#include "game/fighters/glider/glider.h"

#include "engine/scene/time.h"
#include "game/fighters/character/character.h"
#include "game/fighters/rope/connection.h"
#include "game/fighters/rope/static_rope_mesh.h"

namespace game {
namespace {

const RegisterTypes<Glider> kTypes;

/// A step long enough for any tilt to die away.
constexpr float kSettlingStep = 1000;

}  // namespace

void Glider::Describe(TypeBuilder<Glider>& type) {
    type.Field("_characterMountPoint", &Glider::_characterMountPoint);
    type.Field("_accelerationGrowRate", &Glider::_accelerationGrowRate);
    type.Field("_accelerationDecreaseRate", &Glider::_accelerationDecreaseRate);
    type.Field("_maxAcceleration", &Glider::_maxAcceleration);
    type.Field("_connectionConfig", &Glider::_connectionConfig);
    type.Field("_moveSpeedCurve", &Glider::_moveSpeedCurve);
    type.Field("_startPositionOnPath", &Glider::_startPositionOnPath);
    type.Field("_tiltAngleGrowRate", &Glider::_tiltAngleGrowRate);
    type.Field("_tiltAngleDecreaceRate", &Glider::_tiltAngleDecreaceRate);
    type.Field("_yRotationModel", &Glider::_yRotationModel);
    type.Field("_pointA", &Glider::_pointA);
    type.Field("_pointB", &Glider::_pointB);
}

void Glider::OnCreate() {
    _rigidbody = Node().RequireComponent<Rigidbody>();
}

void Glider::OnStart() {
    _rigidbody->SetKinematic(true);
    _distanceTraveled = PathLength() * _startPositionOnPath;
    _lastPosition = PointOnPath(_startPositionOnPath);
    // The position passed in equals `_lastPosition`, so no lean is gained, and the model gets its
    // first turn towards the target yaw here.
    Node().SetPose(_lastPosition, Float(_lastPosition, kSettlingStep));
}

void Glider::MountCharacter(Character& character) {
    character.Node().SetParent(&*_characterMountPoint, Keep::LocalPose);
    character.Node().SetLocalPose(Vec3(0), Quat());
}

void Glider::RegisterRope(Rope&, const Connection& connection, const ConnectedPoint& point) {
    Extenstions::TrySpawnSmallMesh(point);
    if (connection.IsFinite) RopeConntected.Raise(connection);
}

void Glider::OnFrame() {
    // With the default rates a full speed of 5 takes one second to build up and half a second to
    // lose. The clamp at 0 makes a paused glider stop instead of running backwards along its path.
    const float rate = _paused ? -_accelerationDecreaseRate : _accelerationGrowRate;
    _acceleration = Clamp(_acceleration + rate * Time::Delta(), 0, _maxAcceleration);
}

void Glider::OnPhysicsStep() {
    // After `BecameNonKinematic` the body belongs to the physics, so neither the distance nor the
    // tilt is advanced any more.
    if (!_rigidbody->IsKinematic()) return;
    const Vec3 position = Travel(Time::Delta());
    _rigidbody->MovePosition(position);
    _rigidbody->MoveRotation(Float(position, Time::Delta()));
}

float Glider::PathLength() const {
    return glm::distance(_pointA->Position(), _pointB->Position());
}

Vec3 Glider::PointOnPath(float share) const {
    return LerpUnclamped(_pointA->Position(), _pointB->Position(), share);
}

// Advances the swing, and gives the new position.
Vec3 Glider::Travel(float step) {
    const float length = PathLength();
    const float speed = _acceleration * _moveSpeedCurve.Evaluate(InverseLerp(0, length, _distanceTraveled));
    // One period is the way there and back. The sine below has the same value at phase 0 and phase
    // 1, so wrapping causes no jump and the distance stays bounded.
    _distanceTraveled = Repeat(_distanceTraveled + speed * step, 2 * length);
    const float phase = InverseLerp(0, 2 * length, _distanceTraveled);
    // The sine slows the swing near both ends. Phase 0 gives a share of 0.5, the middle; phase
    // 0.25 gives 1, which is `_pointB`; phase 0.75 gives 0, which is `_pointA`.
    return PointOnPath((std::sin(phase * 2 * kPi) + 1) / 2);
}

// Leans into the move to `position` and turns the model, and gives the new rotation.
Quat Glider::Float(const Vec3& position, float step) {
    // The lean gains from the distance covered since the last step, then loses a share of itself.
    // At the default decrease rate of 6 and a step of 0.02 seconds it keeps 0.88 of its size, so
    // it fades once the glider stands still.
    const Vec3 move = _currentMoveAmount + (position - _lastPosition) * _tiltAngleGrowRate * step;
    _currentMoveAmount = Lerp(move, Vec3(0), _tiltAngleDecreaceRate * step);
    _lastPosition = position;

    // The turn is about a world axis, so it goes first; the other way round, a glider that faces back would tip over.
    const Quat rotation = glm::normalize(FromToRotation(Node().Up(), kUp + _currentMoveAmount) * Node().Rotation());
    // Expresses the target heading in the body's own frame, since the model is a child that turns
    // with the body. For an upright body at a yaw of 30 and a target of 90, the model gets 60.
    const float yaw = ToEuler(glm::inverse(rotation) * AngleAxis(_targetYRotation, kUp)).y;
    _yRotationModel->SetLocalRotation(AngleAxis(yaw, kUp));
    return rotation;
}

}  // namespace game

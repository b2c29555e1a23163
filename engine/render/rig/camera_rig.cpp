/*
 * Moves the rig's own object towards its targets in the Cameras stage, then copies the pose to a
 * camera. Enabling the rig or changing a target sets _cut, which the next Advance turns into an
 * infinite time step, so the same damping code closes the whole gap at once.
 */
#include "engine/render/rig/camera_rig.h"

#include "engine/scene/frame_stages.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

const RegisterTypes<CameraRig> kTypes;

/// The share of the lag to make up now; the same motion at every frame rate.
float CatchUp(float damping, float seconds) {
    // Half the damping time leaves 0.1 of the lag. Two such steps leave 0.1 * 0.1 = 0.01, exactly
    // as one whole step does.
    return damping > 0 ? 1 - std::pow(0.01f, seconds / damping) : 1;
}

Vec3 Beside(const SceneObject& target, const Vec3& offset) {
    return target.Position() + target.DirectionToWorld(offset);
}

}  // namespace

void CameraRig::Describe(TypeBuilder<CameraRig>& type) {
    type.Field("camera", &CameraRig::_camera);
    type.Field("follow", &CameraRig::_follow).Field("lookAt", &CameraRig::_lookAt);
    type.Field("followOffset", &CameraRig::_followOffset).Field("lookAtOffset", &CameraRig::_lookAtOffset);
    type.Field("followDamping", &CameraRig::_followDamping).Field("lookAtDamping", &CameraRig::_lookAtDamping);
}

void CameraRig::SetFollow(Ref<SceneObject> target) {
    // Setting the same target again causes no cut, and the |= keeps a cut that is already due.
    _cut |= std::exchange(_follow, target) != target;
}

void CameraRig::SetLookAt(Ref<SceneObject> target) {
    _cut |= std::exchange(_lookAt, target) != target;
}

void CameraRig::OnEnable() {
    _cut = true;
    FrameStages::On(FrameStage::Cameras).Subscribe(this, &CameraRig::Advance);
}

void CameraRig::OnDisable() {
    FrameStages::On(FrameStage::Cameras).Unsubscribe(this, &CameraRig::Advance);
}

void CameraRig::Advance() {
    Track(std::exchange(_cut, false) ? kInfinity : Time::Delta());
    Camera* camera = _camera ? _camera.Get() : Camera::Main();
    if (camera) camera->Node().SetPose(Node().Position(), Node().Rotation());
}

void CameraRig::Track(float seconds) {
    Vec3 position = Node().Position();
    Quat wanted = Node().Rotation();
    if (_follow) {
        position = Lerp(position, Beside(*_follow, _followOffset), CatchUp(_followDamping, seconds));
        wanted = _follow->Rotation();
    }
    // Aims from the new position, not the old one, so the view matches where the rig ends up.
    // Without a target to look at, the sight is zero and the rotation chosen above stands.
    const Vec3 sight = _lookAt ? Normalized(Beside(*_lookAt, _lookAtOffset) - position) : Vec3(0);
    if (sight != Vec3(0)) wanted = LookRotation(sight);
    Node().SetPose(position, Slerp(Node().Rotation(), wanted, CatchUp(_lookAtDamping, seconds)));
}

}  // namespace engine

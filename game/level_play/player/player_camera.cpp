/*
 * Pointer handlers and section notifications only store state here; OnFrame then turns it into
 * poses. Each frame eases the pivot, the two tilt axes and the hand by a share of the elapsed
 * time, and places the look-at point last. Input is heard only while the component is enabled, and
 * Init must have found the player, the weapon controller and the camera before the first frame.
 */
#include "game/level_play/player/player_camera.h"

#include "engine/scene/time.h"
#include "game/level_play/input/aim_input_panel.h"
#include "game/level_play/player/player.h"
#include "game/level_play/sections/sections_manager.h"
#include "game/level_play/weapon/hand_item_component.h"
#include "game/level_play/weapon/player_weapon_controller.h"

namespace game {

namespace {
const RegisterTypes<PlayerCamera> kTypes;
}

void PlayerCamera::Axis::Describe(TypeBuilder<Axis>& type) {
    type.Field("transform", &Axis::transform).Field("anglesRange", &Axis::anglesRange);
}

void PlayerCamera::Describe(TypeBuilder<PlayerCamera>& type) {
    type.Field("_cameraTargetPivot", &PlayerCamera::_cameraTargetPivot).Field("_lookAt", &PlayerCamera::_lookAt);
    type.Field("_cameraRef", &PlayerCamera::_cameraRef).Field("_handLerpSpeed", &PlayerCamera::_handLerpSpeed);
    type.Field("_useOffsetCamera", &PlayerCamera::_useOffsetCamera);
    type.Field("_cameraOffsetSensitivity", &PlayerCamera::_cameraOffsetSensitivity);
    type.Field("_xAxis", &PlayerCamera::_xAxis).Field("_yAxis", &PlayerCamera::_yAxis);
    type.Field("_axisLerpSpeed", &PlayerCamera::_axisLerpSpeed);
    type.Field("_useAdaptiveCamera", &PlayerCamera::_useAdaptiveCamera);
    type.Field("_adaptiveCameraLerpSpeed", &PlayerCamera::_adaptiveCameraLerpSpeed);
}

void PlayerCamera::Init() {
    _weaponController = Owner()->Modules().Get<PlayerWeaponController>();
    _player = Owner()->Modules().Get<Player>();
    _camera = _cameraRef.Reference();
    // The axes of rotation are not described fields, so they are set in code; only the objects and
    // their angle ranges come from data.
    _yAxis.rotationAxis = kUp;
    _xAxis.rotationAxis = kRight;
    // Taken before PlaceLookAt first moves the object, as this is the place it returns to whenever
    // there is no killer to look at.
    _defaultCameraLookAtLocalPos = _lookAt->LocalPosition();
}

void PlayerCamera::OnEnable() {
    AimInputPanel::PointerDown->Subscribe(this, &PlayerCamera::OnPointerDown);
    AimInputPanel::PointerDrag->Subscribe(this, &PlayerCamera::OnPointerDrag);
    AimInputPanel::PointerUp->Subscribe(this, &PlayerCamera::OnPointerUp);
}

void PlayerCamera::OnDisable() {
    AimInputPanel::PointerDown->UnsubscribeAll(this);
    AimInputPanel::PointerDrag->UnsubscribeAll(this);
    AimInputPanel::PointerUp->UnsubscribeAll(this);
}

// Only the stored angles drop to zero, at the start of a fight as at its end. The objects
// themselves ease back in TurnAxis, so the view does not jump.
void PlayerCamera::SetFighting(bool fighting) {
    _adaptiveCameraActive = _offsetCameraActive = fighting;
    _xAxis.currentAngle = _yAxis.currentAngle = 0;
}

void PlayerCamera::OnPointerDown(const PointerEvent& event) {
    _cameraDragRay = _camera->ScreenPointToRay(event.position);
    _aiming = true;
}

void PlayerCamera::OnPointerDrag(const PointerEvent& event) {
    // The ray is renewed before the check below, so the hand follows the finger even when dragging
    // does not tilt the view.
    _cameraDragRay = _camera->ScreenPointToRay(event.position);
    if (!_offsetCameraActive) return;
    // A delta of 40 in a frame of 0.02 s at sensitivity 5 gives 40 * 0.02 * 5 = 4 degrees.
    // Sideways movement turns about the up axis and vertical movement about the right one, and
    // Turn clamps the sum to the range.
    const Vec2 degrees = event.delta * Time::Delta() * _cameraOffsetSensitivity;
    _yAxis.Turn(degrees.x);
    _xAxis.Turn(-degrees.y);
}

void PlayerCamera::OnPointerUp(const PointerEvent&) {
    _aiming = false;
}

void PlayerCamera::OnFrame() {
    const float seconds = Time::Delta();
    // An ease of no time would still write back a pose read through its parents, a bit off each time, so a
    // paused eye and hand would creep and the world behind a pausing menu could never stand still.
    if (seconds > 0) {
        TurnPivot(seconds);
        TurnAxis(_xAxis, seconds);
        TurnAxis(_yAxis, seconds);
        AimHand(seconds);
    }
    // This assigns a position outright instead of easing from the last one, so it may run at zero
    // time as well.
    PlaceLookAt();
}

void PlayerCamera::TurnPivot(float seconds) const {
    SceneObject& pivot = *_cameraTargetPivot;
    const Vec3 enemies = SectionsManager::CurrentSectionEnemiesBounds().center;
    // The bounds of no enemies lie at the world's origin, which is behind or below the player.
    const bool facesEnemies = AdaptiveCameraActive() && enemies != Vec3(0);
    // Outside a fight, or with the adaptive camera switched off, the pivot eases back to the
    // facing of this object.
    const Quat target = facesEnemies ? LookRotation(enemies - pivot.Position()) : Node().Rotation();
    pivot.SetRotation(Slerp(pivot.Rotation(), target, _adaptiveCameraLerpSpeed * seconds));
}

void PlayerCamera::TurnAxis(const Axis& axis, float seconds) const {
    // With the offset camera off, the target is no rotation at all, whatever angle is stored.
    const Quat target = OffsetCameraActive() ? AngleAxis(axis.currentAngle, axis.rotationAxis) : Quat();
    axis.transform->SetLocalRotation(Lerp(axis.transform->LocalRotation(), target, _axisLerpSpeed * seconds));
}

void PlayerCamera::AimHand(float seconds) {
    // Without a finger down, the hand aims through the middle of the view. A resting finger keeps
    // the ray of its last event, which is not recomputed as the camera turns.
    _targetLookRay = _aiming ? _cameraDragRay : _camera->ViewportPointToRay({0.5f, 0.5f});
    SceneObject& axis = *_weaponController->CurrentHand()->AimingAxis();
    axis.SetRotation(Slerp(axis.Rotation(), LookRotation(_targetLookRay.direction), _handLerpSpeed * seconds));
}

void PlayerCamera::PlaceLookAt() const {
    // The result also holds the dealer of a hit that did not kill, so death has to be checked
    // along with it.
    const Ref<IDamagable>& killer = _player->DeathDamageResult().Damage.Dealer;
    if (_player->Dead() && killer) {
        _lookAt->SetPosition(killer->GetDamagablePosition());
    } else {
        _lookAt->SetLocalPosition(_defaultCameraLookAtLocalPos);
    }
}

}  // namespace game

#pragma once

#include "engine/base/math/ray.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer/pointer_listener.h"
#include "framework/data_model/references/component_reference.h"
#include "game/fighters/character/character_module.h"
#include "game/level_play/sections/level_actor.h"

namespace game {

class Player;
class PlayerWeaponController;

/// Moves the two targets of the camera's rig, and points the hand at the finger. During a fight the view turns towards
/// the enemies and tilts with a drag; once the player is dead, it looks at the killer.
class PlayerCamera : public CharacterModule, public ILevelActor {
public:
    /// An object that dragging turns. Angles are degrees.
    struct Axis {
        static void Describe(TypeBuilder<Axis>& type);

        void Turn(float degrees) { currentAngle = Clamp(currentAngle + degrees, anglesRange.x, anglesRange.y); }

        Ref<SceneObject> transform;
        Vec2 anglesRange{-25, 25};
        Vec3 rotationAxis;
        float currentAngle = 0;
    };

    static void Describe(TypeBuilder<PlayerCamera>& type);

    Ref<SceneObject> Follow() const { return _cameraTargetPivot; }
    Ref<SceneObject> LookAt() const { return _lookAt; }

    bool AdaptiveCameraActive() const { return _adaptiveCameraActive && _useAdaptiveCamera; }
    bool OffsetCameraActive() const { return _offsetCameraActive && _useOffsetCamera; }

    void OnActorActivated() override { SetFighting(true); }
    void OnActorDeactivated() override { SetFighting(false); }

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

protected:
    void Init() override;

private:
    void SetFighting(bool fighting);
    void OnPointerDown(const PointerEvent& event);
    void OnPointerDrag(const PointerEvent& event);
    void OnPointerUp(const PointerEvent& event);

    void TurnPivot(float seconds) const;
    void TurnAxis(const Axis& axis, float seconds) const;
    void AimHand(float seconds);
    void PlaceLookAt() const;

    Ref<SceneObject> _cameraTargetPivot;
    Ref<SceneObject> _lookAt;
    ComponentReference<Camera> _cameraRef;
    float _handLerpSpeed = 2;
    bool _useOffsetCamera = false;
    float _cameraOffsetSensitivity = 5;
    Axis _xAxis;
    Axis _yAxis;
    float _axisLerpSpeed = 10;
    bool _useAdaptiveCamera = false;
    float _adaptiveCameraLerpSpeed = 2;

    Vec3 _defaultCameraLookAtLocalPos;
    Ref<Player> _player;
    Ref<PlayerWeaponController> _weaponController;
    Ref<Camera> _camera;
    bool _adaptiveCameraActive = false;
    bool _offsetCameraActive = false;
    Ray _cameraDragRay;
    Ray _targetLookRay;
    bool _aiming = false;
};

}  // namespace game

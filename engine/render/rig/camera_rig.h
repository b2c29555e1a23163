#pragma once

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A virtual camera: after `OnLateFrame` it moves its own object to follow one target and look at another, and gives
/// that pose to a real camera. Of several enabled rigs for one camera, the one enabled last has it.
class CameraRig : public Component {
public:
    static void Describe(TypeBuilder<CameraRig>& type);

    /// Without one the rig stays where it is. A new target is cut to, not glided to.
    Ref<SceneObject> Follow() const { return _follow; }
    void SetFollow(Ref<SceneObject> target);
    /// Without one the rig turns as the followed object does.
    Ref<SceneObject> LookAt() const { return _lookAt; }
    void SetLookAt(Ref<SceneObject> target);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Advance();
    void Track(float seconds);

    /// None is the main camera.
    Ref<Camera> _camera;
    Ref<SceneObject> _follow;
    Ref<SceneObject> _lookAt;
    /// Along the axes of each target, whatever its scale.
    Vec3 _followOffset;
    Vec3 _lookAtOffset;
    /// The scaled seconds in which the rig makes up 99% of its lag; 0 for none.
    float _followDamping = 0;
    float _lookAtDamping = 0;

    bool _cut = true;
};

}  // namespace engine

/*
 * Each frame, makes sure there is a camera and then turns the object so that its forward axis
 * points away from that camera.
 */
#include "framework/data_model/components/world_ui.h"

#include "engine/base/math/plane.h"
#include "engine/scene/scene_object.h"

namespace framework {
namespace {

const RegisterTypes<WorldUI> kTypes;

}  // namespace

void WorldUI::Describe(TypeBuilder<WorldUI>& type) {
    type.Field("_mode", &WorldUI::_mode);
    type.Field("_useMainCamera", &WorldUI::_useMainCamera);
    type.Field("_cameraReference", &WorldUI::_cameraReference);
}

void WorldUI::OnFrame() {
    // The camera may come later than the element, or go with its scene.
    if (!_camera) FindCamera();
    if (!_camera) return;

    const SceneObject& eye = _camera->Node();
    const Vec3 position = Node().Position();
    // With the eye at the origin looking along z and the element at (3, 0, 10), the plane's
    // closest point is (3, 0, 0), so the direction is (0, 0, 10), the camera's own; `LookAtCamera`
    // gives (3, 0, 10).
    const Vec3 from =
        _mode == Mode::LookAtCamera ? eye.Position() : Plane(eye.Forward(), eye.Position()).ClosestPoint(position);
    Node().SetRotation(LookRotation(position - from, kUp));
}

}  // namespace framework

#pragma once

#include "engine/render/camera.h"
#include "framework/data_model/references/component_reference.h"

namespace framework {

/// Turns an interface element that stands in the world towards a camera, every frame.
class WorldUI : public Component {
public:
    enum class Mode {
        LookAtCamera,
        /// Parallel to the screen.
        LookAtClosestPointAtCameraPlane,
    };

    static void Describe(TypeBuilder<WorldUI>& type);

    void OnStart() override { FindCamera(); }
    void OnFrame() override;

private:
    void FindCamera() { _camera = _useMainCamera ? Camera::Main() : _cameraReference.Reference(); }

    Mode _mode = Mode::LookAtClosestPointAtCameraPlane;
    bool _useMainCamera = true;
    ComponentReference<Camera> _cameraReference;

    Ref<Camera> _camera;
};

}  // namespace framework

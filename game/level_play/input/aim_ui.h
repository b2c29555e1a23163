#pragma once

#include "engine/render/camera.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/pointer/pointer_listener.h"
#include "framework/data_model/references/component_reference.h"
#include "game/game.h"

namespace game {

/// Keeps a mark under the finger while it is down on the aim surface.
class AimUI : public Component {
public:
    static void Describe(TypeBuilder<AimUI>& type);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(const PointerEvent& event);
    void MoveTo(const PointerEvent& event);
    void Hide(const PointerEvent& event);

    Ref<Image> _aim;
    /// Without one, it is the camera of the canvas that was pressed.
    ComponentReference<Camera> _uiCamera;

    Ref<SceneObject> _parent;
    Ref<Camera> _camera;
};

}  // namespace game

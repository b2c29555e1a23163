#pragma once

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/ui/graphics/image.h"
#include "framework/data_model/references/component_reference.h"
#include "game/game.h"

namespace game {

/// Keeps an aim mark over a fixed point of the active section, such as a spot on a wall that is worth roping.
class SectionPointTutorialStage : public Component {
public:
    static void Describe(TypeBuilder<SectionPointTutorialStage>& type);

    void OnFrame() override;

private:
    /// None on an overlay.
    ComponentReference<Camera> _uiCameraRef;
    ComponentReference<Camera> _worldCameraRef;
    /// In the space of the section.
    Vec3 _sectionPoint;
    Ref<Image> _aimImage;
};

}  // namespace game

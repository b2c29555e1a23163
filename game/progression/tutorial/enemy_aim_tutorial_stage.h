#pragma once

#include "engine/animation/humanoid_bone.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/ui/graphics/image.h"
#include "framework/data_model/references/component_reference.h"
#include "game/game.h"

namespace game {

class Character;

/// Keeps an aim mark over a bone of the enemy that was first in the active section when the stage appeared.
class EnemyAimTutorialStage : public Component {
public:
    static void Describe(TypeBuilder<EnemyAimTutorialStage>& type);

    void OnEnable() override;
    void OnFrame() override;

private:
    /// None on an overlay.
    ComponentReference<Camera> _uiCameraRef;
    ComponentReference<Camera> _worldCameraRef;
    HumanoidBone _targetBone = HumanoidBone::Hips;
    Ref<Image> _aimImage;
    Ref<Character> _targetCharacter;
};

}  // namespace game

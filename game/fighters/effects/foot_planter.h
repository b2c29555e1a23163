#pragma once

#include "engine/animation/constraints/parent_constraint.h"
#include "engine/animation/constraints/two_bone_ik.h"
#include "game/game.h"

namespace game {

/// Keeps an animated foot from sinking into the ground, and tilts it to the slope.
class FootPlanter : public Component {
public:
    static void Describe(TypeBuilder<FootPlanter>& type);

    void OnLateFrame() override;

private:
    /// Follows the foot as it is animated, before the leg is bent.
    Ref<ParentConstraint> _footRefConstraint;
    Ref<TwoBoneIk> _footIK;
    /// The ray starts this far above `_raycastPoint`.
    float _rayYOffset = 1;
    float _rayDistance = 1.5f;
    /// The height of the ankle above the ground.
    float _plantedYOffset = 0.11f;
    LayerMask _mask;
    Ref<SceneObject> _raycastPoint;
};

}  // namespace game

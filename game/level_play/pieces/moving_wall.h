#pragma once

#include "framework/tweening/easing/base_tween_data.h"
#include "framework/tweening/handles/tween_handle.h"
#include "game/level_play/pieces/activatable.h"

namespace game {

/// Slides a part from its parent's origin to a target, on a rod that stretches along its own x. A part with a kinematic
/// body shoves what is in its way.
class MovingWall : public Activatable {
public:
    static void Describe(TypeBuilder<MovingWall>& type);

    void OnLeverActivate() override;
    /// Beyond 0..1 only the rod goes on.
    void SetProgress(float progress);

    void OnDisable() override { _tweenHandle.StopIfAlive(); }

private:
    BaseTweenData _tweenData = BaseTweenData::Default();
    Ref<SceneObject> _movingPart;
    Ref<SceneObject> _scalableRod;
    Ref<SceneObject> _targetPosition;
    /// The rod's scale at rest, and what its x gains for each unit of travel.
    Vec3 _referenceScale;
    float _scaleMult = 2;

    TweenHandle _tweenHandle;
};

}  // namespace game

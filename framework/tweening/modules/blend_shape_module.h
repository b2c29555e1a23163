#pragma once

#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "framework/tweening/modules/tween_module.h"

namespace framework {

/// Takes the weight of a blend shape to a value within 0..100, without overshoot.
class BlendShapeModule final : public TweenModule<BlendShapeModule> {
public:
    static void Describe(TypeBuilder<BlendShapeModule>& type);

    static PooledModule<BlendShapeModule> Get(SkinnedMeshRenderer& renderer, int shapeIndex, float targetValue);

    void OnUpdate(float tweenProgress) override;
    void CopyValuesTo(BlendShapeModule& to) const override;

private:
    void Activate() override;

    int _shapeIndex = 0;
    float _targetValue = 0;
    Ref<SkinnedMeshRenderer> _target;

    float _startValue = 0;
};

}  // namespace framework

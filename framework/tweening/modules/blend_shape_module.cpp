/*
 * Blends one shape weight from the value found at activation to a clamped goal.
 */
#include "framework/tweening/modules/blend_shape_module.h"

namespace framework {
namespace {

const RegisterTypes<BlendShapeModule> kTypes;

}  // namespace

void BlendShapeModule::Describe(TypeBuilder<BlendShapeModule>& type) {
    using Bind = BindBlackboardFieldAttribute;
    type.Base<ITweenModule>();
    type.Field("_shapeIndex", &BlendShapeModule::_shapeIndex);
    type.Field("_targetValue", &BlendShapeModule::_targetValue);
    type.Field("_target", &BlendShapeModule::_target).Attribute(Bind{"rendererTarget"});
}

// _startValue is left out, because Activate reads it anew from the target.
void BlendShapeModule::CopyValuesTo(BlendShapeModule& to) const {
    to._shapeIndex = _shapeIndex;
    to._targetValue = _targetValue;
    to._target = _target;
}

PooledModule<BlendShapeModule> BlendShapeModule::Get(SkinnedMeshRenderer& renderer, int shapeIndex, float targetValue) {
    auto module = GetInstance();
    module->_target = renderer;
    module->_shapeIndex = shapeIndex;
    module->_targetValue = targetValue;
    return module;
}

void BlendShapeModule::Activate() {
    // Clamped here and not in Get, so values that come from described fields or a copy are covered
    // too. A goal of 150 becomes 100; from a start of 20, half progress then gives 60.
    _targetValue = Clamp(_targetValue, 0, 100);
    _startValue = _target->BlendShapeWeight(_shapeIndex);
}

void BlendShapeModule::OnUpdate(float tweenProgress) {
    _target->SetBlendShapeWeight(_shapeIndex, Lerp(_startValue, _targetValue, tweenProgress));
}

}  // namespace framework

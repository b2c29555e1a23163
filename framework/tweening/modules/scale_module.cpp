/*
 * Blends an object's local scale from its value at activation to an end value fixed at the same
 * moment, so Activate must run before OnUpdate.
 */
#include "framework/tweening/modules/scale_module.h"

namespace framework {
namespace {

const RegisterTypes<ScaleModule> kTypes;

}  // namespace

void ScaleModule::Describe(TypeBuilder<ScaleModule>& type) {
    using Bind = BindBlackboardFieldAttribute;
    type.Base<ITweenModule>();
    type.Field("_relativeValues", &ScaleModule::_relativeValues);
    type.Field("_axisConstraints", &ScaleModule::_axisConstraints);
    type.Field("_scale", &ScaleModule::_scale);
    type.Field("_target", &ScaleModule::_target).Attribute(Bind{"transformTarget"});
}

void ScaleModule::CopyValuesTo(ScaleModule& to) const {
    to._relativeValues = _relativeValues;
    to._axisConstraints = _axisConstraints;
    to._scale = _scale;
    to._target = _target;
}

PooledModule<ScaleModule> ScaleModule::Get(const Vec3& scale, SceneObject& object, bool relativeValues,
                                           Axis axisConstraints) {
    auto module = GetInstance();
    module->_scale = scale;
    module->_target = object;
    module->_relativeValues = relativeValues;
    module->_axisConstraints = axisConstraints;
    return module;
}

void ScaleModule::Activate() {
    _from = _target->LocalScale();
    // With a start of 1 and a stored 0.5, a relative tween ends at 1.5 and an absolute one at 0.5.
    _to = _relativeValues ? _from + _scale : _scale;
}

void ScaleModule::OnUpdate(float tweenProgress) {
    // Untouched axes take the scale the object has now, not the one at activation, so changes made
    // to them elsewhere during the tween survive.
    _target->SetLocalScale(KeepAxes(LerpUnclamped(_from, _to, tweenProgress), _target->LocalScale(), _axisConstraints));
}

}  // namespace framework

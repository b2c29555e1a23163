/*
 * Writes one animator parameter at those moments of a state's life that content selects. Loading
 * turns the parameter's name into a hash, and each state callback then hands its own flag to
 * `Apply`, which writes by that hash.
 */
#include "framework/data_model/components/set_parameter.h"

#include "engine/animation/animator.h"

namespace framework {
namespace {

const RegisterTypes<SetParameter> kTypes;

}  // namespace

void SetParameter::Describe(TypeBuilder<SetParameter>& type) {
    type.Base<StateBehaviour>();
    type.Field("_setContext", &SetParameter::_setContext);
    type.Field("_parameterType", &SetParameter::_parameterType);
    type.Field("_parameterName", &SetParameter::_parameterName);
    type.Field("_floatValue", &SetParameter::_floatValue);
    type.Field("_intValue", &SetParameter::_intValue);
    type.Field("_boolValue", &SetParameter::_boolValue);
    type.Field("_resetTrigger", &SetParameter::_resetTrigger);
    // The hash is no field of content, so it must be made once `_parameterName` is loaded; until
    // then it is 0.
    type.AfterLoad(&SetParameter::HashName);
}

void SetParameter::Apply(Animator& animator, SetContext context) const {
    // With enter and exit set, `_setContext` is 6: 6 & 4 passes, while 6 & 8 is 0 and returns.
    // `None` stops every call.
    if ((static_cast<int>(_setContext) & static_cast<int>(context)) == 0) return;
    switch (_parameterType) {
        case AnimatorParameterType::Float: return animator.SetFloat(_paramHash, _floatValue);
        case AnimatorParameterType::Int: return animator.SetInt(_paramHash, _intValue);
        case AnimatorParameterType::Bool: return animator.SetBool(_paramHash, _boolValue);
        case AnimatorParameterType::Trigger:
            return _resetTrigger ? animator.ResetTrigger(_paramHash) : animator.SetTrigger(_paramHash);
    }
}

}  // namespace framework

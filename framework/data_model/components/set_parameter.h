#pragma once

#include "engine/animation/states/animation_state.h"
#include "engine/animation/states/animator_parameters.h"
#include "framework/framework.h"

namespace framework {

/// Sets an animator's parameter when the state that carries it is entered, left or played:
///
///     behaviours: [{type: SetParameter, _setContext: [OnStateExit], _parameterName: Busy, _boolValue: false}]
class SetParameter : public StateBehaviour {
public:
    /// Flags.
    enum class SetContext { None = 0, OnStateEnter = 2, OnStateExit = 4, OnStateMove = 8 };

    static void Describe(TypeBuilder<SetParameter>& type);

    void OnStateEnter(Animator& animator) override { Apply(animator, SetContext::OnStateEnter); }
    void OnStateExit(Animator& animator) override { Apply(animator, SetContext::OnStateExit); }
    void OnStateMove(Animator& animator) override { Apply(animator, SetContext::OnStateMove); }

private:
    void HashName() { _paramHash = AnimatorParameterId(_parameterName); }
    void Apply(Animator& animator, SetContext context) const;

    SetContext _setContext = SetContext::None;
    AnimatorParameterType _parameterType = AnimatorParameterType::Bool;
    std::string _parameterName;
    float _floatValue = 0;
    int _intValue = 0;
    bool _boolValue = false;
    /// Resets a trigger instead of setting it.
    bool _resetTrigger = false;

    int _paramHash = 0;
};

}  // namespace framework

/*
 * Checks a state machine after loading and turns the names in its content into indices, so that
 * players need not search by name. The four parameter lists become one, against which the states'
 * speeds and the transitions' conditions are then resolved. Content that does not fit together
 * throws.
 */
#include "engine/animation/states/animation_state_machine.h"

#include <algorithm>

namespace engine {
namespace {

const RegisterTypes<AnimationStateMachine> kTypes;

}  // namespace

void AnimationStateMachine::Describe(TypeBuilder<AnimationStateMachine>& type) {
    type.Base<AnimatorController>();
    type.Field("bools", &AnimationStateMachine::_bools).Field("triggers", &AnimationStateMachine::_triggers);
    type.Field("floats", &AnimationStateMachine::_floats).Field("ints", &AnimationStateMachine::_ints);
    type.Field("states", &AnimationStateMachine::_states).Field("anyState", &AnimationStateMachine::_anyState);
    type.AfterLoad(&AnimationStateMachine::Prepare);
}

void AnimationStateMachine::Prepare() {
    if (_states.empty()) throw ArgumentFailure("A state machine needs a state");
    // Without this, a second run would find every parameter declared twice. The list must be
    // complete before the links below, which look names up in it.
    _parameters.clear();
    for (const std::string& name : _bools) AddParameter(name, AnimatorParameterType::Bool, 0);
    for (const std::string& name : _triggers) AddParameter(name, AnimatorParameterType::Trigger, 0);
    // The order of these loops fixes the indices: after two bools and one trigger, the first float
    // has index 3. The maps run in order of name.
    for (const auto& [name, value] : _floats) AddParameter(name, AnimatorParameterType::Float, value);
    for (const auto& [name, value] : _ints) AddParameter(name, AnimatorParameterType::Int, value);
    for (AnimationState& state : _states) Link(state);
    for (StateTransition& transition : _anyState) Link(transition);
}

void AnimationStateMachine::AddParameter(const std::string& name, AnimatorParameterType type, double value) {
    const int id = AnimatorParameterId(name);
    // Ids are compared, not names, so two different names with the same hash are refused too; a
    // search by id would only ever find the first.
    if (FindParameter(_parameters, id) >= 0) throw ArgumentFailure("The parameter '{}' is declared twice", name);
    _parameters.push_back({id, type, value});
}

void AnimationStateMachine::Link(AnimationState& state) const {
    // The state finds itself once, so only a second match is an error. Transitions look for their
    // target by name and could not tell two such states apart.
    if (std::ranges::count(_states, state.name, &AnimationState::name) > 1) {
        throw ArgumentFailure("Two states are named '{}'", state.name);
    }
    for (StateTransition& transition : state.transitions) Link(transition);
    // The index stays at -1, which the player takes as a factor of 1.
    if (state.speedParameter.empty()) return;
    state.speedIndex = FindParameter(_parameters, AnimatorParameterId(state.speedParameter));
    if (state.speedIndex < 0) {
        throw ArgumentFailure("The speed of {} is '{}', which is no parameter", state.name, state.speedParameter);
    }
}

void AnimationStateMachine::Link(StateTransition& transition) const {
    const auto target = std::ranges::find(_states, transition.to, &AnimationState::name);
    if (target == _states.end()) throw ArgumentFailure("A transition leads to '{}', which is no state", transition.to);
    transition.target = static_cast<size_t>(target - _states.begin());
    transition.condition = TransitionCondition(transition.when, _parameters);
}

}  // namespace engine

/*
 * Names the content fields of states and transitions. What the state machine works out after
 * loading, such as target indices and parsed conditions, is not among them.
 */
#include "engine/animation/states/animation_state.h"

namespace engine {

void StateTransition::Describe(TypeBuilder<StateTransition>& type) {
    type.Field("to", &StateTransition::to).Field("when", &StateTransition::when);
    type.Field("after", &StateTransition::after).Field("fade", &StateTransition::fade);
    type.Field("restart", &StateTransition::restart);
    // A bare string fills `to` alone, which leaves `when` and `after` at their defaults.
    type.Shorthand("to");
}

void AnimationState::Describe(TypeBuilder<AnimationState>& type) {
    type.Field("name", &AnimationState::name).Field("clip", &AnimationState::clip);
    type.Field("speed", &AnimationState::speed).Field("speedParameter", &AnimationState::speedParameter);
    type.Field("mirror", &AnimationState::mirror);
    type.Field("transitions", &AnimationState::transitions).Field("behaviours", &AnimationState::behaviours);
}

}  // namespace engine

#pragma once

#include <map>
#include <span>

#include "engine/animation/states/animation_state.h"
#include "engine/animation/states/animator_controller.h"

namespace engine {

/// Parameters, states and the transitions between them. An animator starts in the first state.
class AnimationStateMachine final : public AnimatorController {
public:
    static void Describe(TypeBuilder<AnimationStateMachine>& type);

    const AnimationStateMachine& Machine() const override { return *this; }

    std::span<const AnimationState> States() const { return _states; }
    /// Tried before those of the current state.
    std::span<const StateTransition> AnyStateTransitions() const { return _anyState; }
    /// With their starting values.
    const AnimatorParameters& Parameters() const { return _parameters; }

private:
    void Prepare();
    void AddParameter(const std::string& name, AnimatorParameterType type, double value);
    void Link(AnimationState& state) const;
    void Link(StateTransition& transition) const;

    std::vector<std::string> _bools;
    std::vector<std::string> _triggers;
    std::map<std::string, float> _floats;
    std::map<std::string, int> _ints;
    std::vector<AnimationState> _states;
    std::vector<StateTransition> _anyState;

    AnimatorParameters _parameters;
};

}  // namespace engine

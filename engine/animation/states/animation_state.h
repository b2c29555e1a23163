#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clips/animation_clip.h"
#include "engine/animation/states/transition_condition.h"

namespace engine {

class Animator;

/// Code that a state carries; a polymorphic record. It is shared by all animators of the state machine, so it keeps
/// nothing about any one of them. It is told after the frame's pose is written.
class StateBehaviour {
public:
    static void Describe(TypeBuilder<StateBehaviour>&) {}
    virtual ~StateBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/) {}
    /// When the transition out of the state begins.
    virtual void OnStateExit(Animator& /*animator*/) {}
    /// Every frame in which it is the current state.
    virtual void OnStateMove(Animator& /*animator*/) {}
};

/// A way into a state. In content, the bare name of the state stands for going there when the clip is over.
struct StateTransition {
    static void Describe(TypeBuilder<StateTransition>& type);

    std::string to;
    /// See `TransitionCondition`. The triggers that it names are cleared when the transition is taken.
    std::string when;
    /// Not before this many lengths of the current clip have played: by default 0 with a condition, and 1 without.
    std::optional<float> after;
    /// Seconds of cross-fade.
    float fade = 0.15f;
    /// For transitions from any state: whether it may start the current state again.
    bool restart = false;

    // Filled by the state machine.
    size_t target = 0;
    TransitionCondition condition;
};

struct AnimationState {
    static void Describe(TypeBuilder<AnimationState>& type);

    std::string name;
    /// None is the rest pose, and counts as one second long.
    Ref<AnimationClip> clip;
    float speed = 1;
    /// A float parameter that multiplies `speed`. Clips do not run backwards.
    std::string speedParameter;
    /// Plays the clip with left and right exchanged.
    bool mirror = false;
    /// Tried in order.
    std::vector<StateTransition> transitions;
    std::vector<std::unique_ptr<StateBehaviour>> behaviours;

    /// Filled by the state machine; -1 for none.
    int speedIndex = -1;
};

}  // namespace engine

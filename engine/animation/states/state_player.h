#pragma once

#include <optional>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/animation/states/animation_state_machine.h"

namespace engine {

/// Something that happened during `StatePlayer::Advance`, to be told once the pose is written.
struct PlayerNotice {
    /// The state machine or the clip that the pointers lead into.
    Ref<const Asset> source;
    /// Either a state and what to call on its behaviours, or an event.
    const AnimationState* state = nullptr;
    void (StateBehaviour::*hook)(Animator&) = nullptr;
    const ClipEvent* event = nullptr;
};

/// One run of a controller on one skeleton: the parameters, the current state and the fade into it. It calls no outside
/// code and writes to no object.
class StatePlayer {
public:
    /// Both must outlive the player's use.
    StatePlayer(const AnimatorController& controller, Skeleton& skeleton);

    AnimatorParameters& Parameters() { return _parameters; }
    const AnimationState& State() const { return _machine->States()[_current.state]; }
    /// How many lengths of its clip the current state has played.
    double Cycles() const { return _current.cycles; }
    bool IsFading() const { return _fadeLeft > 0; }

    /// Fits the clips to the hierarchy, if that is still to do or they have been exchanged. Needed before the rest.
    void Bind(SceneObject& root);
    /// Takes at most one transition, then lets the time pass.
    void Advance(float seconds, std::vector<PlayerNotice>& notices);
    const SkeletonPose& EvaluatePose();
    /// The root motion of the current state, per second.
    Vec3 Travel() const;

private:
    struct Playback {
        size_t state = 0;
        double cycles = 0;
        bool begun = false;
        bool raisesEvents = true;
    };

    const StateTransition* ChooseTransition() const;
    void Take(const StateTransition& transition, std::vector<PlayerNotice>& notices);
    void Play(Playback& playback, float seconds, std::vector<PlayerNotice>& notices);
    void Tell(void (StateBehaviour::*hook)(Animator&), std::vector<PlayerNotice>& notices) const;
    float SpeedOf(size_t state) const;
    float FadeWeight() const;

    const AnimatorController* _controller;
    const AnimationStateMachine* _machine;
    Skeleton* _skeleton;
    AnimatorParameters _parameters;
    /// One for each state.
    std::vector<BoundClip> _clips;
    uint32_t _boundVersion = 0;

    Playback _current;
    /// The state that is fading out. When a fade is cut short there is none, and `_leavingPose` stays as it was.
    std::optional<Playback> _leaving;
    float _fadeSeconds = 0;
    float _fadeLeft = 0;
    SkeletonPose _pose;
    SkeletonPose _leavingPose;
};

}  // namespace engine

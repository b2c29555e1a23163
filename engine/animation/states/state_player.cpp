/*
 * Runs a state machine through time and works out its pose. `Bind` comes first, because the rest
 * reads the bound clips. `Advance` may take a transition, then moves the leaving and the current
 * state on and shortens the fade; events and behaviour calls are only noted in a list for the
 * caller. `EvaluatePose` samples both states and blends them.
 */
#include "engine/animation/states/state_player.h"

namespace engine {
namespace {

/// However fast a loop runs, one frame raises the events of no more cycles than this.
constexpr int kMaxEventCycles = 4;

/// The events after `from` and up to `to`, both counted in clip lengths.
void CollectEvents(const AnimationClip& clip, double from, double to, std::vector<PlayerNotice>& notices) {
    const double lastCycle = clip.Loops() ? std::floor(to) : 0;
    // When a loop goes from 1.9 to 2.1, the last cycle is 2 and one earlier cycle is searched as
    // well. From 0 to 10 only cycles 7 to 10 are, the oldest first.
    const int earlierCycles = Clamp(ToInt(lastCycle - std::max(std::floor(from), 0.0)), 0, kMaxEventCycles - 1);
    for (int back = earlierCycles; back >= 0; --back) {
        for (const ClipEvent& event : clip.Events()) {
            const double at = lastCycle - back + event.time / clip.Length();
            // Leaving out `from` but including `to` makes an event on the border of two frames
            // count once.
            if (at > from && at <= to) notices.push_back({.source = clip, .event = &event});
        }
    }
}

}  // namespace

// The parameters are copied, so players of one controller do not share values. The copy reads
// `_machine`, which must therefore stay declared before `_parameters`.
StatePlayer::StatePlayer(const AnimatorController& controller, Skeleton& skeleton)
    : _controller(&controller),
      _machine(&controller.Machine()),
      _skeleton(&skeleton),
      _parameters(_machine->Parameters()) {
    if (_machine->States().empty()) throw ArgumentFailure("{} has no states", controller.ToString());
}

void StatePlayer::Bind(SceneObject& root) {
    if (!_clips.empty() && _boundVersion == _controller->Version()) return;
    _boundVersion = _controller->Version();
    _clips.resize(_machine->States().size());
    for (size_t index = 0; index < _clips.size(); ++index) {
        const AnimationState& state = _machine->States()[index];
        const AnimationClip* clip = _controller->ClipFor(state.clip.Get());
        // Only states whose clip has changed are bound again. Their progress is kept in cycles, so
        // it carries over to a clip of another length.
        if (_clips[index].clip != clip) _clips[index] = _skeleton->Bind(root, clip, state.mirror);
    }
    // Sizes the poses now, so that the first fade allocates nothing.
    if (!IsFading()) _skeleton->Evaluate({}, 0, _leavingPose);
}

void StatePlayer::Advance(float seconds, std::vector<PlayerNotice>& notices) {
    // This holds only for the starting state on the first call; later states are announced by
    // `Take` and begun in the same `Advance`.
    if (!_current.begun) Tell(&StateBehaviour::OnStateEnter, notices);
    if (const StateTransition* transition = ChooseTransition()) Take(*transition, notices);

    if (_leaving) Play(*_leaving, seconds, notices);
    Play(_current, seconds, notices);
    // The fade runs in plain seconds, whatever the speed of the states.
    _fadeLeft = std::max(_fadeLeft - seconds, 0.0f);
    if (!IsFading()) _leaving.reset();
    Tell(&StateBehaviour::OnStateMove, notices);
}

const StateTransition* StatePlayer::ChooseTransition() const {
    const auto isDue = [this](const StateTransition& transition) {
        const float after = transition.after.value_or(transition.condition.IsEmpty() ? 1.0f : 0.0f);
        return _current.cycles >= after && transition.condition.Holds(_parameters);
    };
    for (const StateTransition& transition : _machine->AnyStateTransitions()) {
        // Without the check on the target, a condition that stays true would start the current
        // state afresh every frame.
        if ((transition.restart || transition.target != _current.state) && isDue(transition)) return &transition;
    }
    for (const StateTransition& transition : State().transitions) {
        if (isDue(transition)) return &transition;
    }
    return nullptr;
}

void StatePlayer::Take(const StateTransition& transition, std::vector<PlayerNotice>& notices) {
    transition.condition.ConsumeTriggers(_parameters);
    // `Tell` speaks of the current state, so this must come before `_current` is replaced, and the
    // call for entering after it.
    Tell(&StateBehaviour::OnStateExit, notices);
    if (IsFading()) {
        // Only two poses are ever blended. A fade that is cut short is frozen as it looks now and
        // becomes the pose to leave, which has to be worked out while both old states are still in
        // place.
        _leavingPose = EvaluatePose();
        _leaving.reset();
    } else {
        _leaving = _current;
        // A clip that ends of its own accord still owes its last events; one that is interrupted must not strike.
        _leaving->raisesEvents = transition.condition.IsEmpty();
    }
    _current = {.state = transition.target};
    // With a fade of 0 the leaving state is still played once more in this `Advance`, then
    // dropped.
    _fadeSeconds = _fadeLeft = std::max(transition.fade, 0.0f);
    Tell(&StateBehaviour::OnStateEnter, notices);
}

void StatePlayer::Play(Playback& playback, float seconds, std::vector<PlayerNotice>& notices) {
    const AnimationClip* clip = _clips[playback.state].clip.Get();
    // Starting from -1 lets an event at time 0 count, as events at `from` itself are left out.
    const double from = playback.begun ? playback.cycles : -1;
    playback.begun = true;
    // A 2 second clip at speed 1.5 gains 0.075 cycles in a frame of 0.1 seconds.
    playback.cycles += static_cast<double>(seconds) * SpeedOf(playback.state) / (clip ? clip->Length() : 1);
    if (clip && playback.raisesEvents) CollectEvents(*clip, from, playback.cycles, notices);
}

void StatePlayer::Tell(void (StateBehaviour::*hook)(Animator&), std::vector<PlayerNotice>& notices) const {
    if (!State().behaviours.empty()) notices.push_back({.source = _machine, .state = &State(), .hook = hook});
}

float StatePlayer::SpeedOf(size_t index) const {
    const AnimationState& state = _machine->States()[index];
    const double factor = state.speedIndex >= 0 ? _parameters[static_cast<size_t>(state.speedIndex)].value : 1;
    const float speed = state.speed * static_cast<float>(factor);
    // Negative, infinite and NaN speeds all become 0, so the state stands still and cycles never
    // fall.
    return speed > 0 && std::isfinite(speed) ? speed : 0;
}

float StatePlayer::FadeWeight() const {
    // This is the share of the leaving pose, easing from 1 to 0: with 0.1 of 0.4 seconds left it
    // is about 0.16. It is asked for only during a fade, when `_fadeSeconds` is above 0.
    return glm::smoothstep(0.0f, _fadeSeconds, _fadeLeft);
}

const SkeletonPose& StatePlayer::EvaluatePose() {
    _skeleton->Evaluate(_clips[_current.state], _current.cycles, _pose);
    // Without a leaving state, `_leavingPose` keeps the frozen pose from `Take`.
    if (_leaving) _skeleton->Evaluate(_clips[_leaving->state], _leaving->cycles, _leavingPose);
    if (IsFading()) BlendPose(_pose, _leavingPose, FadeWeight());
    return _pose;
}

Vec3 StatePlayer::Travel() const {
    const BoundClip& bound = _clips[_current.state];
    // A clip that holds its end no longer travels, or the object would slide on in a still pose.
    if (!bound.clip || (!bound.clip->Loops() && _current.cycles > 1)) return {};
    const Vec3 travel = bound.clip->Travel() * SpeedOf(_current.state);
    return bound.mirrored ? MirroredMove(travel) : travel;
}

}  // namespace engine

/*
 * Drives a runner's life: it initialises on first need, turns behaviour flags into stop, reset and
 * play steps, and wires a built tween to the runner's callback lists. Derived classes supply
 * `Run_Internal`, which builds a tween, stores its handle and passes it to `Play`. The stop and
 * reset steps work through that stored handle, so they concern the last run alone.
 */
#include "framework/tweening/authoring/tween_runner_base.h"

namespace framework {

void TweenRunnerBase::Describe(TypeBuilder<TweenRunnerBase>& type) {
    type.Base<Component>().ExecutionOrder(-100);
    type.Field("_updateType", &TweenRunnerBase::_updateType);
    type.Field("_blackboard", &TweenRunnerBase::_blackboard);
    type.Field("EnableBehaviour", &TweenRunnerBase::EnableBehaviour);
    type.Field("DisableBehaviour", &TweenRunnerBase::DisableBehaviour);
    type.Field("OnRunBehaviour", &TweenRunnerBase::OnRunBehaviour);
    type.Field("_playCallback", &TweenRunnerBase::_playCallback);
    type.Field("_startCallback", &TweenRunnerBase::_startCallback);
    type.Field("_completeCallback", &TweenRunnerBase::_completeCallback);
    type.Field("_pauseChangedCallback", &TweenRunnerBase::_pauseChangedCallback);
    type.Field("_updateCallback", &TweenRunnerBase::_updateCallback);
    type.Method("Run", &TweenRunnerBase::Run);
    type.Method("Stop", &TweenRunnerBase::Stop);
    type.Method("SetPause", &TweenRunnerBase::SetPause);
    type.Method("ResetValues", &TweenRunnerBase::ResetValues);
    type.Method("StopAndReset", &TweenRunnerBase::StopAndReset);
}

// Stopping comes first, since an update after the reset would overwrite the restored values.
void TweenRunnerBase::StopAndReset() {
    Stop();
    ResetValues();
}

// `Init` is virtual, so this also builds the caches of the derived class. `ForceInit` does not
// look at the flag and builds them again.
void TweenRunnerBase::EnsureInitialized() {
    if (!_isInitialized) Init();
}

void TweenRunnerBase::ExecuteAutoBehaviour(AutoBehaviour behaviour) {
    // A flag is set when adding it changes nothing. For `Stop | Reset`, which is 3, adding `Reset`
    // gives 3 again, but adding `Play` gives 7, so nothing is played.
    const auto has = [behaviour](AutoBehaviour flag) { return (behaviour | flag) == behaviour; };
    EnsureInitialized();
    // Stop and reset must precede the run, which replaces the handle they act on.
    if (has(AutoBehaviour::Stop)) Stop();
    if (has(AutoBehaviour::Reset)) ResetValues();
    if (has(AutoBehaviour::Play)) Run_Internal();
}

void TweenRunnerBase::Play(const ITweenHandle<>& handle) {
    // A full engine drops the tween, which is still announced.
    const std::shared_ptr<ITween> played = handle.Require().shared_from_this();
    // All subscriptions are made before the push, because the push already gives the tween its
    // first update and events raised there would be lost.
    played->Started.Subscribe(this, [this](ITween& tween) { _startCallback.Raise(tween); });
    played->Updated.Subscribe(this, [this](ITween& tween) { _updateCallback.Raise(tween); });
    played->PauseChanged.Subscribe(this, [this](ITween& tween, bool) { _pauseChangedCallback.Raise(tween); });
    played->Completed.Subscribe(this, [this](ITween& tween) {
        _onCompleteInternal();
        _completeCallback.Raise(tween);
    });
    handle.Push(_updateType);
    _playCallback.Raise(*played);
}

}  // namespace framework

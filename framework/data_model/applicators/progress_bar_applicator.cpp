/*
 * Turns a bound value and its two limits into a share from 0 to 1 and eases a control towards it.
 * A change in a source runs `UpdateTarget`, then `SetProgress`, which hands the share to the
 * lerper. The lerper raises `Changed`, on which `Show` draws, and `OnFrame` moves it on.
 * Subscriptions are dropped before a model is bound and when the view is disabled, and made again
 * after binding and on enabling.
 */
#include "framework/data_model/applicators/progress_bar_applicator.h"

#include "framework/core/extensions/component_ext.h"

namespace framework {
namespace {

const RegisterTypes<ProgressBarApplicator> kTypes;

}  // namespace

// Easing starts again from what is shown now, so a target that changes midway causes no jump back.
// Setting the same target again also restarts the clock.
void ProgressBarApplicator::Lerper::SetTargetValue(float target) {
    _start = _current;
    _target = target;
    _elapsedTime = 0;
    Update(0);
    // Without a smoothing time `Update` returns before it moves anything, so the value has to be
    // set directly.
    if (_lerpSettings.smoothTime <= 0) JumpTo(target);
}

// The first call records the target, and the jump then ends the easing that it began. `Changed` is
// raised by both, the last time with the final value.
void ProgressBarApplicator::Lerper::SetValueImmediate(float value) {
    SetTargetValue(value);
    JumpTo(value);
}

void ProgressBarApplicator::Lerper::Update(float delta) {
    // Once the easing is over, frames cost nothing and raise nothing.
    if (_elapsedTime >= _lerpSettings.smoothTime) return;
    _elapsedTime += delta;
    _current = Lerp(_start, _target, _lerpSettings.EasedShare(_elapsedTime));
    Changed.Raise();
}

void ProgressBarApplicator::Lerper::JumpTo(float value) {
    _current = value;
    // Marks the easing as finished, so that the next `Update` does not move the value away again.
    _elapsedTime = _lerpSettings.smoothTime;
    Changed.Raise();
}

void ProgressBarApplicator::Describe(TypeBuilder<ProgressBarApplicator>& type) {
    type.Base<DataModelApplicator>();
    type.Field("_mode", &ProgressBarApplicator::_mode);
    type.Field("_slider", &ProgressBarApplicator::_slider);
    type.Field("_image", &ProgressBarApplicator::_image);
    type.Field("_value", &ProgressBarApplicator::_value);
    type.Field("_minValue", &ProgressBarApplicator::_minValue);
    type.Field("_maxValue", &ProgressBarApplicator::_maxValue);
    type.Field("_lerpColor", &ProgressBarApplicator::_lerpColor);
    type.Field("_targetGraphic", &ProgressBarApplicator::_targetGraphic);
    type.Field("_gradient", &ProgressBarApplicator::_gradient);
    type.Field("_lerpSettings", &ProgressBarApplicator::_lerpSettings);
    type.AfterLoad(&ProgressBarApplicator::FindControls);
}

void ProgressBarApplicator::FindControls() {
    ComponentExt::Cache(*this, _slider);
    ComponentExt::Cache(*this, _image);
}

void ProgressBarApplicator::SetProgress(float progress, bool immediate) {
    // A NaN would become the start of every later easing.
    const float limited = std::isnan(progress) ? 0 : Clamp01(progress);
    immediate ? _lerper.SetValueImmediate(limited) : _lerper.SetTargetValue(limited);
}

template <class Action>
void ProgressBarApplicator::ForEachSource(const Action& action) {
    // The value and the limits have different types, so `action` must accept both. Limits that are
    // plain constants are skipped, as they have no member to report or subscribe to.
    if (_value.HasReference()) action(_value);
    for (ValueProvider<float>* limit : {&_minValue, &_maxValue}) {
        if (limit->InPropertyMode() && limit->Property().HasReference()) action(*limit);
    }
}

MemberSlots ProgressBarApplicator::GetUsedMembers() {
    MemberSlots slots;
    ForEachSource([&](auto& source) { slots.push_back(MVVMExtensions::GetReference(source)); });
    return slots;
}

void ProgressBarApplicator::OnEnable() {
    DataModelApplicator::OnEnable();
    Subscribe();
    // Must follow `Subscribe`, which may set a new target. It ends any easing, so the bar appears
    // at its target, also when code set that target and there is no `_value`.
    SetProgress(_lerper.TargetValue(), true);
}

void ProgressBarApplicator::OnDisable() {
    DataModelApplicator::OnDisable();
    Unsubscribe();
}

void ProgressBarApplicator::Subscribe() {
    // A binder also binds disabled views, which subscribe when they are enabled.
    if (!IsActiveAndEnabled()) return;
    ForEachSource([this](const IReadOnlyProperty<float>& source) {
        // The subscriptions are keyed by `this`, which is how `Unsubscribe` finds them.
        source.ValueChanged().Subscribe(this, [this](float, float) { UpdateTarget(); });
    });
    // Picks up the present value, as changes made while unsubscribed were not heard.
    UpdateTarget();
}

void ProgressBarApplicator::Unsubscribe() {
    ForEachSource([this](const IReadOnlyProperty<float>& source) { source.ValueChanged().UnsubscribeAll(this); });
}

void ProgressBarApplicator::UpdateTarget() {
    // A value of 50 between 0 and 200 gives 0.25. Without a bound `_value` the progress set by
    // code is left alone.
    if (_value.HasReference()) SetProgress(InverseLerp(_minValue, _maxValue, _value), Appearing());
}

void ProgressBarApplicator::Show() {
    if (_mode == Mode::ImageFill) {
        _image->SetFillAmount(Progress());
    } else if (_mode == Mode::Slider) {
        // Progress is already a share, so the slider's own range is set to match it each time.
        _slider->SetRange(0, 1);
        _slider->SetValue(Progress());
    } else {
        throw RangeFailure("{} is no mode of a progress bar", static_cast<int>(_mode));
    }
    // The tint follows the eased progress, not the target. `_targetGraphic` is used only while
    // `_lerpColor` is on.
    if (_lerpColor) _targetGraphic->SetColor(_gradient.Evaluate(Progress()));
}

}  // namespace framework

/*
 * Turns a finger's place along a track into a value and shows that value on the fill and the
 * handle. Presses and moves both end in SetValue, which clamps, updates the visuals through Show
 * and then tells the listeners.
 */
#include "engine/ui/controls/slider.h"

#include "engine/ui/pointer/picking.h"

namespace engine {
namespace {

const RegisterTypes<Slider> kTypes;

}  // namespace

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Base<Control>();
    type.Field("min", &Slider::_min).Field("max", &Slider::_max).Field("value", &Slider::_value);
    type.Field("fill", &Slider::_fill).Field("handle", &Slider::_handle);
    type.Field("onValueChanged", &Slider::ValueChanged);
    type.Method("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float value) {
    // The comparison is with the clamped value: in a range of 0..1 with the value at 1, setting 5
    // raises nothing.
    const float previous = std::exchange(_value, Clamp(value, _min, _max));
    Show();
    if (_value != previous) ValueChanged.Raise(_value);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValue(_value);
}

void Slider::OnPress(const PointerEvent& event) {
    if (TryHold(event)) OnPointerMoved(event);
}

void Slider::OnPointerMoved(const PointerEvent& event) {
    // Asked again on every move, so a slider that is locked during a drag stops following, though
    // the finger still holds it.
    if (!IsHeldBy(event) || !CanInteract()) return;
    // Measured in the handle's parent, since the handle itself moves with the value.
    const SceneObject& track = _handle && _handle->Node().Parent() ? *_handle->Node().Parent() : Node();
    if (const auto point = UiPicking::ScreenToLocal(track, event.position)) {
        const Rect rect = UiRect::Of(track);
        SetValue(Lerp(_min, _max, InverseLerp(rect.x, rect.Max().x, point->x)));
    }
}

void Slider::Show() const {
    const float share = InverseLerp(_min, _max, _value);
    if (_fill) _fill->SetFillAmount(share);
    if (_handle) _handle->SetAnchors({share, 0}, {share, 1});
}

}  // namespace engine

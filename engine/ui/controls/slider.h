#pragma once

#include "engine/types/call_list.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/ui_rect.h"

namespace engine {

/// A value within a range, shown from left to right by the fill of an image and the place of a handle, both optional.
/// A finger on it sets the value; one that is not interactable is a progress bar.
class Slider : public Control {
public:
    static void Describe(TypeBuilder<Slider>& type);

    /// With the new value, whether a finger or code changed it. `onValueChanged` in content.
    CallList<float> ValueChanged;

    float Value() const { return _value; }
    /// Limited to the range.
    void SetValue(float value);
    float Min() const { return _min; }
    float Max() const { return _max; }
    void SetRange(float min, float max);

    void OnEnable() override { Show(); }
    void OnPress(const PointerEvent& event) override;
    void OnPointerMoved(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override { LetGo(event); }

private:
    void Show() const;

    float _min = 0;
    float _max = 1;
    float _value = 0;
    Ref<Image> _fill;
    /// It travels the width of its parent.
    Ref<UiRect> _handle;
};

}  // namespace engine

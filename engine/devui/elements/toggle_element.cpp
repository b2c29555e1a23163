/*
 * Holds a boolean that a tap flips, and shows it by the control's marker and the colour of the box
 * behind it. Both setters store through the silent one, which keeps value and marker in step.
 */
#include "engine/devui/elements/toggle_element.h"

#include "engine/ui/paint/box_painting.h"

namespace engine {

ToggleElement::ToggleElement(std::string_view text, bool value) : ControlElement(text, "toggle") {
    SetValueWithoutNotify(value);
}

void ToggleElement::SetValue(bool value) {
    if (_value == value) return;
    SetValueWithoutNotify(value);
    // Comes last, so that subscribers find the new value and marker in place.
    _changed.Raise(value);
}

void ToggleElement::SetValueWithoutNotify(bool value) {
    _value = value;
    SetMarker(value ? "check" : "");
}

ElementStyle ToggleElement::DefaultStyle() const {
    ElementStyle style = ControlElement::DefaultStyle();
    style.textAlignment = 0;
    return style;
}

void ToggleElement::PaintInner(const Painter& painter) {
    const Color fill = _value ? Color{0.2f, 0.68f, 0.4f} : Color{0.07f, 0.09f, 0.14f};
    PaintBox(painter, MarkerBounds(), {.radius = 5}, fill, nullptr);
    ControlElement::PaintInner(painter);
}

}  // namespace engine

#pragma once

#include "engine/devui/elements/button_element.h"

namespace engine {

/// A tick box with a label. Its style class is "toggle".
class ToggleElement : public ControlElement {
public:
    explicit ToggleElement(std::string_view text = {}, bool value = false);

    bool Value() const { return _value; }
    /// Raises `Changed` when the value differs.
    void SetValue(bool value);
    void SetValueWithoutNotify(bool value);
    CallbackList<bool>& Changed() { return _changed; }

    void Tap() override { SetValue(!_value); }

protected:
    ElementStyle DefaultStyle() const override;
    void PaintInner(const Painter& painter) override;

private:
    bool _value = false;
    CallbackList<bool> _changed;
};

}  // namespace engine

#pragma once

#include "engine/types/call_list.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/graphics/paintable.h"

namespace engine {

/// Makes its object's rectangle a button. It looks like whatever is on and below the object, squashed while pressed
/// and grey while its own switch locks it. Neither touches a pose or a colour, so tweens are free to.
class Button : public Control, public IPaintable {
public:
    static void Describe(TypeBuilder<Button>& type);

    /// `onClick` in content.
    CallList<> Clicked;

    /// Does what a tap does: nothing unless the button can interact.
    void Click();
    /// Gives it the keyboard: until it is disabled or another is selected, the Enter key clicks it.
    void Select();
    bool IsSelected() const;

    void OnDisable() override;
    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;
    void OnTap(const PointerEvent& event) override;
    void AdjustPainter(Painter& painter, const Rect& rect) const override;

private:
    /// 0 at rest and 1 when fully pressed; below 0 as it springs back.
    float Depth() const;

    /// The share of its height that a pressed button loses.
    float _squash = 0.1f;
    float _lockedGreying = 0.85f;

    bool _isDown = false;
    /// In unscaled time; none while it has not been touched since it was enabled.
    std::optional<double> _changedAt;
    /// Whether the last finger to lift was the one that held it.
    bool _tapCounts = false;
};

}  // namespace engine

/*
 * Lets one finger at a time work a control: TryHold records the finger, IsHeldBy compares against
 * it, and LetGo or disabling the control forgets it.
 */
#include "engine/ui/controls/control.h"

#include "engine/ui/graphics/canvas_group.h"

namespace engine {

void Control::Describe(TypeBuilder<Control>& type) {
    type.Field("interactable", &Control::_interactable);
    type.Method("SetInteractable", &Control::SetInteractable);
}

bool Control::CanInteract() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Node());
}

bool Control::TryHold(const PointerEvent& event) {
    // While one finger holds the control, a second is refused and the first keeps it.
    if (_finger || !CanInteract()) return false;
    _finger = event.finger;
    return true;
}

bool Control::LetGo(const PointerEvent& event) {
    if (!IsHeldBy(event)) return false;
    _finger.reset();
    return true;
}

}  // namespace engine

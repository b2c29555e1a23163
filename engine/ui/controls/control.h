#pragma once

#include <optional>

#include "engine/scene/scene_object.h"
#include "engine/ui/pointer/pointer_listener.h"

namespace engine {

/// Something that the player works with one finger at a time, and that can be locked.
class Control : public Component, public IPointerListener {
public:
    static void Describe(TypeBuilder<Control>& type);

    /// The control's own switch. A locked control still blocks touches.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Whether it is active, enabled and interactable, and no canvas group locks it.
    bool CanInteract() const;

    void OnDisable() override { _finger.reset(); }

protected:
    /// Takes the finger unless the control is locked or has one already.
    bool TryHold(const PointerEvent& event);
    bool IsHeldBy(const PointerEvent& event) const { return _finger == event.finger; }
    /// False when that finger was not holding it.
    bool LetGo(const PointerEvent& event);

private:
    bool _interactable = true;
    std::optional<int> _finger;
};

}  // namespace engine

/*
 * Follows the panel's class-wide events from enable to disable: a press shows the mark and places
 * it, a drag moves it, and a release hides it.
 */
#include "game/level_play/input/aim_ui.h"

#include "engine/ui/pointer/picking.h"
#include "game/level_play/input/aim_input_panel.h"

namespace game {

namespace {
const RegisterTypes<AimUI> kTypes;
}

void AimUI::Describe(TypeBuilder<AimUI>& type) {
    type.Field("_aim", &AimUI::_aim).Field("_uiCamera", &AimUI::_uiCamera);
}

void AimUI::OnEnable() {
    _camera = _uiCamera.Reference();
    // `MoveTo` works out the point in this node's space, which is what the mark's local position
    // is measured in.
    _parent = _aim->Node().Parent();
    _aim->Node().SetActive(false);
    AimInputPanel::PointerDown->Subscribe(this, &AimUI::Show);
    AimInputPanel::PointerDrag->Subscribe(this, &AimUI::MoveTo);
    AimInputPanel::PointerUp->Subscribe(this, &AimUI::Hide);
}

void AimUI::OnDisable() {
    // The lists belong to the class, not to a panel, so they would go on calling a disabled mark.
    AimInputPanel::PointerDown->UnsubscribeAll(this);
    AimInputPanel::PointerDrag->UnsubscribeAll(this);
    AimInputPanel::PointerUp->UnsubscribeAll(this);
}

void AimUI::Show(const PointerEvent& event) {
    _aim->Node().SetActive(true);
    MoveTo(event);
}

void AimUI::MoveTo(const PointerEvent& event) {
    const Camera* camera = _camera ? _camera.Get() : event.camera.Get();
    // A position that gives no point leaves the mark where it was.
    if (const std::optional<Vec2> point = UiPicking::ScreenToLocal(*_parent, event.position, camera))
        _aim->Node().SetLocalPosition(Vec3(*point, 0));
}

void AimUI::Hide(const PointerEvent&) {
    _aim->Node().SetActive(false);
}

}  // namespace game

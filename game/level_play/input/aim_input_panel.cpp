#include "game/level_play/input/aim_input_panel.h"

#include "engine/types/describe.h"

namespace game {

namespace {
const RegisterTypes<AimInputPanel> kTypes;
}

void AimInputPanel::OnCreate() {
    if (*_instance) throw Failure("AimInputPanel can't exist in more than one instance");
    *_instance = this;
}

void AimInputPanel::OnDisable() {
    if (!_pointerDown) return;
    // A surface that is switched off hears of no release, and its listeners would go on aiming.
    PointerEvent release;
    release.cancelled = true;
    OnRelease(release);
}

void AimInputPanel::OnPress(const PointerEvent& event) {
    _pointerDown = true;
    PointerDown->Raise(event);
}

void AimInputPanel::OnPointerMoved(const PointerEvent& event) {
    PointerMove->Raise(event);
    if (_pointerDown) PointerDrag->Raise(event);
}

void AimInputPanel::OnRelease(const PointerEvent& event) {
    PointerUp->Raise(event);
    _pointerDown = false;
}

}  // namespace game

/*
 * Plays the chosen haptic preset at each click of the button, which has to be on the same object
 * when this is created.
 */
#include "game/progression/widgets/button_vibration.h"

#include "engine/ui/controls/button.h"
#include "game/fighters/haptics.h"

namespace game {
namespace {
const RegisterTypes<ButtonVibration> kTypes;
}

void ButtonVibration::Describe(TypeBuilder<ButtonVibration>& type) {
    type.Field("_presetType", &ButtonVibration::_presetType);
}

void ButtonVibration::OnCreate() {
    Node().RequireComponent<Button>().Clicked.Subscribe(this, [this] { Extenstions::Play(_presetType); });
}

}  // namespace game

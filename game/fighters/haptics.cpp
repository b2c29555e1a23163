/*
 * Copies the player's vibration setting to the device's switch, on being enabled and then at each
 * change until disabled.
 */
#include "game/fighters/haptics.h"

namespace game {
namespace {

const RegisterTypes<VibrationSettingsUpdater> kTypes;

}  // namespace

void VibrationSettingsUpdater::Describe(TypeBuilder<VibrationSettingsUpdater>& type) {
    type.Field("_isVibroEnabled", &VibrationSettingsUpdater::_isVibroEnabled);
}

void VibrationSettingsUpdater::OnEnable() {
    _isVibroEnabled.VoidValueChanged().Subscribe(this, &VibrationSettingsUpdater::Apply);
    // Picks up a change made while this was disabled and unsubscribed.
    Apply();
}

void VibrationSettingsUpdater::OnDisable() {
    _isVibroEnabled.VoidValueChanged().Unsubscribe(this, &VibrationSettingsUpdater::Apply);
}

}  // namespace game

#pragma once

#include "engine/platform/haptics.h"
#include "engine/scene/component.h"
#include "framework/data_model/references/property.h"
#include "game/game.h"

namespace game {

namespace Extenstions {

/// The game's one way to be felt. Nothing is, while the player has switched vibration off.
inline void Play(HapticPreset preset) {
    Haptics::Play(preset);
}

}  // namespace Extenstions

/// While enabled, keeps the device's vibration switch at the player's setting.
class VibrationSettingsUpdater : public Component {
public:
    static void Describe(TypeBuilder<VibrationSettingsUpdater>& type);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply() { Haptics::SetEnabled(_isVibroEnabled.Value()); }

    Property<bool> _isVibroEnabled;
};

}  // namespace game

#pragma once

#include "engine/platform/haptics.h"
#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

/// Lets the player feel each click of the button on its object.
class ButtonVibration : public Component {
public:
    static void Describe(TypeBuilder<ButtonVibration>& type);

    void OnCreate() override;

private:
    HapticPreset _presetType = HapticPreset::LightImpact;
};

}  // namespace game

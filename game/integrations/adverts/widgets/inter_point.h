#pragma once

#include <limits>
#include <string>

#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

/// Asks for an interstitial when its button is pressed, if the player has lingered long enough since it appeared.
class InterPoint : public Component {
public:
    static void Describe(TypeBuilder<InterPoint>& type);

    void TryShowInter();

    void OnCreate() override;
    void OnEnable() override;

private:
    /// In scaled seconds.
    float _minDelayAfterActivation = 15;
    std::string _placement = "NULL_PLACEMENT";
    /// Whether the button of this object asks. Otherwise content calls `TryShowInter`.
    bool _activateButtonCallback = true;

    double _activationTime = std::numeric_limits<float>::max();
};

}  // namespace game

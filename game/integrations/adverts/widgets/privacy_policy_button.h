#pragma once

#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

/// Makes the `Button` of its object open the privacy policy.
class PrivacyPolicyButton : public Component {
public:
    void OnCreate() override;
};

}  // namespace game

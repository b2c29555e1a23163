#pragma once

#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

/// What the buttons of the consent screen call.
class PrivasyPolicyController : public Component {
public:
    static void Describe(TypeBuilder<PrivasyPolicyController>& type);

    void AcceptPrivatePolicy();
    void OpenPrivatePolicyLink();
};

}  // namespace game

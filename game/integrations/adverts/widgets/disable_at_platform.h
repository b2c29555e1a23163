#pragma once

#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

/// Deactivates its object on the phone platforms whose flags are set.
class DisableAtPlatform : public Component {
public:
    static void Describe(TypeBuilder<DisableAtPlatform>& type);

    void OnEnable() override;

private:
    bool _andorid = false;
    bool _ios = false;
};

}  // namespace game

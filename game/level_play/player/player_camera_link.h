#pragma once

#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

class Player;

/// Gives the camera rig on its object the targets of each level's player.
class PlayerCameraLink : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlayerChanged(Ref<Player> previous, Ref<Player> player);
};

}  // namespace game

#pragma once

#include "framework/data_model/menus/menu.h"
#include "game/game.h"

namespace game {

/// The menu after the player's death: the revive offer while a revive is left, else the plain fail variant.
class FailMenuPanel : public Component {
public:
    static void Describe(TypeBuilder<FailMenuPanel>& type);

    void OnCreate() override { _menuGroup = Node().RequireComponent<MenuGroup>(); }
    void OnEnable() override;

private:
    Ref<Menu> _reviveGroup;
    Ref<Menu> _failGroup;
    Ref<MenuGroup> _menuGroup;
};

}  // namespace game

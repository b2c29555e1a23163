#pragma once

#include "framework/data_model/menus/menu.h"
#include "framework/data_model/references/value_provider.h"
#include "game/progression/unlocking/item_opener_ui.h"

namespace game {

/// The menu after a won level: the unlock bar, and on some levels an offer to multiply the level's money. It opens
/// the claim menu when the bar has reached a new weapon, and blocks touches until the bar has finished.
class WinMenuPanel : public Component {
public:
    static void Describe(TypeBuilder<WinMenuPanel>& type);

    /// From `_minMultiplierLevel` on, every `_levelStep` levels; a step of 0 is that level alone, and -1 every level.
    bool SholdShowMultiplier() const;

    void OnCreate() override;
    void OnEnable() override;

private:
    Ref<ItemOpenerUI> _itemOpenerUI;
    Ref<Menu> _itemOpenMenu;
    Ref<SceneObject> _raycastBlocker;
    ValueProvider<int> _minMultiplierLevel{4};
    ValueProvider<int> _levelStep{5};
    /// Levels completed when this one loaded: 0 for the first.
    Property<int> _levelNumber;
    Ref<MenuGroup> _muliplierMenuGroup;
    Ref<Menu> _multiplierGroup;
    Ref<Menu> _regularGroup;
};

}  // namespace game

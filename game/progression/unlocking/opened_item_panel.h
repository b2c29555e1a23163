#pragma once

#include "framework/data_model/menus/menu.h"
#include "game/integrations/adverts/widgets/reward_ad_button.h"
#include "game/progression/items/saves/inventory_save.h"
#include "game/progression/items/saves/items_opening_save.h"
#include "game/progression/shop/shop_item_ui.h"

namespace game {

/// The claim menu: it shows the weapon just unlocked, and a rewarded advert makes it the player's and equips it.
class OpenedItemPanel : public Component {
public:
    static constexpr const char* kPlacement = "get_item";

    static void Describe(TypeBuilder<OpenedItemPanel>& type);

    void OnCreate() override;
    void OnEnable() override;

private:
    OpenableItem<>& Opening() const { return _save->Opening().Weapon; }
    bool HasUnlockedItem() const { return Opening().IsValid() && Opening().IsOpened(); }
    void Claim();

    Ref<ShopItemUI> _shopItemUI;
    Ref<ItemsOpeningSave> _save;
    Ref<RewardAdButton> _itemOpenButton;
    Ref<InventorySave> _inventorySave;
    Ref<Menu> _ownerMenu;
};

}  // namespace game

#pragma once

#include <array>
#include <optional>

#include "framework/core/pools/component_pool.h"
#include "game/progression/items/saves/inventory_save.h"
#include "game/progression/items/saves/items_save.h"
#include "game/progression/shop/items_shop.h"

namespace game {

/// Owns the shop's two pages, the cells that they share, and the preview of what is equipped on the page in view.
/// Keep it on an object that is active while the shop is closed, so that the badge can ask its pages.
class ShopsManager : public Component {
public:
    static void Describe(TypeBuilder<ShopsManager>& type);

    /// Weapons, then hands.
    std::array<ItemsShop*, 2> EnumerateShops() const { return {&*_weaponsShop, &*_handsShop}; }

    ShopItemUI& GetFreeItemUI() { return _itemsPool->Get(); }
    ShopItemUI& GetFreeComingSoonItemUI() { return _comingSoonItems->Get(); }

    void OnCreate() override;

private:
    void InitShop(ItemsShop& shop, RuntimeItem<>& slot);
    void OnShopActiveStateChanged(ItemsShop& shop, bool isActive);
    void UpdatePreview();

    Ref<ItemsSave> _itemsSave;
    Ref<InventorySave> _inventorySave;
    Ref<ShopItemUI> _shopItemTemplate;
    Ref<ShopItemUI> _comingSoonItem;
    Ref<ItemsShop> _weaponsShop;
    Ref<ItemsShop> _handsShop;
    Ref<ShopItemUI> _selectedItemPreview;

    std::optional<ComponentPool<ShopItemUI>> _itemsPool;
    std::optional<ComponentPool<ShopItemUI>> _comingSoonItems;
    Ref<ItemsShop> _currentShop;
};

}  // namespace game

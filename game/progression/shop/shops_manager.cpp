/*
 * Fills the weapon and hand pages from the saves and keeps one preview cell on the equipped item
 * of the page last activated. The pools come first, because the pages are handed this manager and
 * its cell getters read them. From then on, both a page becoming active and a change of either
 * slot end in UpdatePreview.
 */
#include "game/progression/shop/shops_manager.h"

namespace game {
namespace {
const RegisterTypes<ShopsManager> kTypes;
}

void ShopsManager::Describe(TypeBuilder<ShopsManager>& type) {
    // Early, because a page must be initialised before it is enabled.
    type.ExecutionOrder(-100);
    type.Field("_itemsSave", &ShopsManager::_itemsSave).Field("_inventorySave", &ShopsManager::_inventorySave);
    type.Field("_shopItemTemplate", &ShopsManager::_shopItemTemplate);
    type.Field("_comingSoonItem", &ShopsManager::_comingSoonItem);
    type.Field("_weaponsShop", &ShopsManager::_weaponsShop).Field("_handsShop", &ShopsManager::_handsShop);
    type.Field("_selectedItemPreview", &ShopsManager::_selectedItemPreview);
}

void ShopsManager::OnCreate() {
    _itemsPool.emplace(_shopItemTemplate);
    _comingSoonItems.emplace(_comingSoonItem);
    for (ItemsShop* shop : EnumerateShops()) {
        // Cells already placed in a page join the shared pool, for both pages before either is
        // initialised.
        _itemsPool->Release(shop->GetItemsUIPresets());
        shop->ActiveStateChanged.Subscribe(this, &ShopsManager::OnShopActiveStateChanged);
    }
    InitShop(*_weaponsShop, _inventorySave->Equipped().Weapon);
    InitShop(*_handsShop, _inventorySave->Equipped().Hand);
}

void ShopsManager::InitShop(ItemsShop& shop, RuntimeItem<>& slot) {
    OrderedSet<Ref<Item>> items;
    for (Item& item : _itemsSave->QueryAll(slot.GetItemType())) items.Add(item);
    shop.Init(*this, std::move(items), slot);
    slot.Changed.Subscribe(this, [this](RuntimeItem<>&, Item*, Item*) { UpdatePreview(); });
}

void ShopsManager::OnShopActiveStateChanged(ItemsShop& shop, bool isActive) {
    // A page that closes stays the current one, so a later slot change still refreshes the preview
    // from it.
    if (!isActive) return;
    _currentShop = shop;
    UpdatePreview();
}

void ShopsManager::UpdatePreview() {
    if (!_currentShop) return;
    // An empty slot leaves the last item in the preview.
    if (Item* equipped = _currentShop->EquippedItem().GetItem()) _selectedItemPreview->SetItem(*equipped);
}

}  // namespace game

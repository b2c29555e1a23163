#pragma once

#include <vector>

#include "engine/base/collections/ordered_set.h"
#include "engine/particles/particle_system.h"
#include "framework/data_model/references/property.h"
#include "framework/data_model/values/local_property.h"
#include "game/progression/items/runtime_item.h"
#include "game/progression/shop/shop_item_ui.h"

namespace game {

class ShopsManager;

/// One page of the shop: a cell for each item of one kind. A tap equips an opened item, and a roulette sells a closed
/// one. It has cells only while it is enabled, but knows its items and price from `Init` on.
class ItemsShop : public Component {
public:
    static void Describe(TypeBuilder<ItemsShop>& type);

    /// Once, before the page is first enabled.
    void Init(ShopsManager& manager, OrderedSet<Ref<Item>> items, RuntimeItem<>& equippedItem);

    const OrderedSet<Ref<Item>>& Items() const { return _items; }
    bool HasClosedItems() const;
    RuntimeItem<>& EquippedItem() const { return *_equippedItem; }
    /// The active cells that stand in its grid.
    std::vector<ShopItemUI*> GetItemsUIPresets() const;

    const IReadOnlyProperty<int>& CurrentItemPrice() const { return _currentItemPrice; }
    /// The price as it is now. It stores nothing.
    int CalcualteCurrentItemPrice() const;
    /// Brings `CurrentItemPrice` up to date.
    void CalculateCurrentItemPrice() { _currentItemPrice.SetValue(CalcualteCurrentItemPrice()); }

    const IReadOnlyProperty<bool>& IsOpeningItem() const { return _isOpeningItem; }
    /// Starts the roulette; a failure while one runs. It charges the present price when it ends, and nothing if the
    /// page is disabled before that. Whether the player can pay is for the caller to check.
    void BeginItemOpening(const Property<int>& currency);

    void OnEnable() override;
    void OnDisable() override;

    /// Raised with true when the page is enabled.
    CallbackList<ItemsShop&, bool> ActiveStateChanged;

private:
    void RebuildCells();
    void ReleaseCells();
    void PlaceInGrid(ShopItemUI& cell) const;
    ShopItemUI& CellOf(const Item& item) const;
    void OnCellClicked(ShopItemUI& cell, const PointerEvent& event);

    std::vector<Ref<Item>> ClosedItemsInRandomOrder() const;
    Routine RunRoulette(Property<int> currency);
    void Award(Item& item);

    Ref<SceneObject> _itemsParent;
    int _baseItemPrice = 300;
    /// Added for each owned item after the first.
    int _itemsPriceStep = 100;
    /// Seconds on the roulette's first cell, and how much less on the second. Each further step is half the last.
    float _firstOpeningPause = 0.5f;
    float _decreasePauseStep = 0.1f;
    Ref<ParticleSystem> _itemOpenFX;

    Ref<ShopsManager> _shopManager;
    OrderedSet<Ref<Item>> _items;
    Ref<RuntimeItem<>> _equippedItem;
    std::vector<Ref<ShopItemUI>> _activeItems;
    std::vector<Ref<ShopItemUI>> _activeComingSoonItems;
    Ref<ShopItemUI> _selectedItem;
    RoutineHandle _itemOpeningRoutine;
    LocalProperty<bool> _isOpeningItem;
    LocalProperty<int> _currentItemPrice;
};

}  // namespace game

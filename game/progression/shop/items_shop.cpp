/*
 * Runs a page of items over cells borrowed from the `ShopsManager`. `Init` supplies the items and
 * the equipped slot, enabling deals the cells out, and disabling gives them back. Equipping an
 * item replaces the cells of an active page, so code that spans an equip or a wait holds on to
 * items and looks the cells up again. The roulette is a routine that highlights the closed items
 * in random order, then charges the price and awards the last one.
 */
#include "game/progression/shop/items_shop.h"

#include <algorithm>

#include "engine/ui/canvas_world.h"
#include "game/progression/items/random_order.h"
#include "game/progression/items/saves/saving_extentions.h"
#include "game/progression/shop/shops_manager.h"

namespace game {
namespace {

const RegisterTypes<ItemsShop> kTypes;

/// Placeholders fill a page up to this.
constexpr size_t kCellsOnPage = 9;

bool IsOpened(const Ref<Item>& item) {
    return SavingExtentions::GetOpenedState(*item);
}

}  // namespace

void ItemsShop::Describe(TypeBuilder<ItemsShop>& type) {
    type.Field("_itemsParent", &ItemsShop::_itemsParent).Field("_itemOpenFX", &ItemsShop::_itemOpenFX);
    type.Field("_baseItemPrice", &ItemsShop::_baseItemPrice).Field("_itemsPriceStep", &ItemsShop::_itemsPriceStep);
    type.Field("_firstOpeningPause", &ItemsShop::_firstOpeningPause);
    type.Field("_decreasePauseStep", &ItemsShop::_decreasePauseStep);
}

void ItemsShop::Init(ShopsManager& manager, OrderedSet<Ref<Item>> items, RuntimeItem<>& equippedItem) {
    _shopManager = manager;
    _items = std::move(items);
    _equippedItem = equippedItem;
    equippedItem.Changed.Subscribe(this, [this](RuntimeItem<>&, Item*, Item*) {
        // A disabled page has no cells to renew; `OnEnable` deals them out later with the new
        // selection.
        if (IsActiveAndEnabled()) RebuildCells();
    });
    // Goes over the member, since the parameter has been moved from.
    for (const Ref<Item>& item : _items) {
        item->PersistenStateChanged.Subscribe(
            this, [this](Item&, ItemPersistentState, ItemPersistentState) { CalculateCurrentItemPrice(); });
    }
}

void ItemsShop::OnEnable() {
    if (!_shopManager)
        throw Failure(
            "An items shop must sit inside the shops manager's hierarchy and be initialised before it is enabled");
    CalculateCurrentItemPrice();
    RebuildCells();
    // Raised last, when listeners can already find the price and the cells.
    ActiveStateChanged.Raise(*this, true);
}

// A stopped routine doesn't reach its own last line, so the flag is cleared here; otherwise the
// open button would stay locked.
void ItemsShop::OnDisable() {
    ReleaseCells();
    _itemOpeningRoutine.Stop();
    _isOpeningItem.SetValue(false);
}

bool ItemsShop::HasClosedItems() const {
    // A page without items counts as having none closed.
    return !std::ranges::all_of(_items, IsOpened);
}

int ItemsShop::CalcualteCurrentItemPrice() const {
    const int owned = static_cast<int>(std::ranges::count_if(_items, IsOpened));
    // With 300 and 100, one owned item gives 300, three give 500, and none gives 200.
    return SaturatingAdd(_baseItemPrice, SaturatingMultiply(_itemsPriceStep, owned - 1));
}

std::vector<ShopItemUI*> ItemsShop::GetItemsUIPresets() const {
    return _itemsParent->GetComponentsInChildren<ShopItemUI>();
}

void ItemsShop::RebuildCells() {
    // Returns the old cells first, so that the pool can hand them out again.
    ReleaseCells();
    for (const Ref<Item>& item : _items) {
        ShopItemUI& cell = *_activeItems.emplace_back(_shopManager->GetFreeItemUI());
        cell.Clicked.Subscribe(this, &ItemsShop::OnCellClicked);
        PlaceInGrid(cell);
        cell.SetItem(*item);
        if (item == _equippedItem->GetItem()) _selectedItem = cell;
    }
    // Must follow the loop's `PlaceInGrid`, which deselects the cell.
    if (_selectedItem) _selectedItem->Select();
    // Six items get three placeholders; nine or more get none.
    for (size_t count = _items.Count(); count < kCellsOnPage; ++count)
        PlaceInGrid(*_activeComingSoonItems.emplace_back(_shopManager->GetFreeComingSoonItemUI()));
}

void ItemsShop::ReleaseCells() {
    for (const Ref<ShopItemUI>& cell : _activeItems) {
        // A pooled cell may be dealt out elsewhere, and its taps must not reach this page any
        // more.
        cell->Clicked.UnsubscribeAll(this);
        cell->ReturnToPool();
    }
    for (const Ref<ShopItemUI>& cell : _activeComingSoonItems) cell->ReturnToPool();
    _activeItems.clear();
    _activeComingSoonItems.clear();
    _selectedItem = nullptr;
}

void ItemsShop::PlaceInGrid(ShopItemUI& cell) const {
    cell.Node().SetParent(&*_itemsParent, Keep::LocalPose);
    cell.Node().SetLocalPose(Vec3(0), Quat());
    cell.Node().SetLocalScale(Vec3(1));
    cell.Deselect();
}

// The reference holds only until the cells are next released; look it up again after an equip or a
// wait.
ShopItemUI& ItemsShop::CellOf(const Item& item) const {
    for (const Ref<ShopItemUI>& cell : _activeItems) {
        if (cell->CurrentItem() == &item) return *cell;
    }
    throw Failure("The page shows no cell for {}", item.GUID());
}

void ItemsShop::OnCellClicked(ShopItemUI& cell, const PointerEvent&) {
    // A closed item ignores the tap. Equipping can release this very cell through the `Changed`
    // handler, so nothing may use `cell` afterwards.
    if (IsOpened(cell.CurrentItem())) SavingExtentions::Equip(*cell.CurrentItem(), *_equippedItem);
}

void ItemsShop::BeginItemOpening(const Property<int>& currency) {
    if (_itemOpeningRoutine.IsRunning()) throw Failure("Item opening routine is already running!");
    // The handle is kept so that `OnDisable` can stop the routine before it charges.
    _itemOpeningRoutine = StartRoutine(RunRoulette(currency));
}

// Works on a copy, so the page's own order stays. The shuffle already settles the winner, which is
// the last entry.
std::vector<Ref<Item>> ItemsShop::ClosedItemsInRandomOrder() const {
    std::vector<Ref<Item>> closed = _items.Elements();
    std::erase_if(closed, IsOpened);
    SortByFreshGuids(closed);
    return closed;
}

// Takes the currency by value, because the routine outlives the call that started it and a
// reference could dangle across a wait.
Routine ItemsShop::RunRoulette(Property<int> currency) {
    // Items, not cells: equipping something meanwhile deals the pooled cells out anew.
    const std::vector<Ref<Item>> candidates = ClosedItemsInRandomOrder();
    // Taken before the award, since opening an item raises the price.
    const int price = _currentItemPrice.Value();
    _isOpeningItem.SetValue(true);

    // With 0.5 and 0.1 the pauses run 0.5, 0.4, 0.35, 0.325 and so on. The halved steps add up to
    // less than 0.2, so the pause stays above 0.3 however many items there are.
    float pause = _firstOpeningPause;
    float step = _decreasePauseStep;
    for (const Ref<Item>& item : candidates) {
        CellOf(*item).Highlight(pause);
        co_await Seconds{pause};
        pause -= step;
        step *= 0.5f;
    }
    // With nothing closed the routine charges nothing and awards nothing.
    if (!candidates.empty()) {
        currency.SetValue(SaturatingAdd(currency.Value(), -price));
        Award(*candidates.back());
    }
    // Cleared after the award, so the open button stays locked until the sale is complete.
    _isOpeningItem.SetValue(false);
}

void ItemsShop::Award(Item& item) {
    SavingExtentions::Equip(item, *_equippedItem);
    // The cells that equipping has dealt out have no place yet.
    CanvasWorld::Current().UpdateLayout();
    // The cell is looked up after equipping, as the one highlighted before may now show another
    // item.
    _itemOpenFX->Node().SetPosition(CellOf(item).Node().Position());
    _itemOpenFX->Play();
}

}  // namespace game

/*
 * Binds a pooled cell to one item at a time and shows its opened or closed look. `SetItem`
 * subscribes to the item's state, and `RemoveItem` or the return to the pool ends that. The
 * highlight is a separate timed routine, which the roulette starts anew for each cell it passes.
 */
#include "game/progression/shop/shop_item_ui.h"

#include "game/progression/items/saves/saving_extentions.h"

namespace game {
namespace {
const RegisterTypes<ShopItemUI> kTypes;
}

void ShopItemUI::Describe(TypeBuilder<ShopItemUI>& type) {
    type.Base<PoolElementBehaviour>();
    type.Field("_closedItemState", &ShopItemUI::_closedItemState);
    type.Field("_openedItemState", &ShopItemUI::_openedItemState);
    type.Field("_highlightColors", &ShopItemUI::_highlightColors);
    type.Field("_selectionImage", &ShopItemUI::_selectionImage);
    type.Field("_defaultClosedIcon", &ShopItemUI::_defaultClosedIcon);
    type.Field("AlwaysShowOpenedItem", &ShopItemUI::AlwaysShowOpenedItem);
}

void ShopItemUI::SetItem(Item& item) {
    // Without this the cell would stay subscribed to its former item and refresh on that item's
    // changes.
    if (_currentItem) RemoveItem();
    _currentItem = item;
    _openedItemState.Icon->SetTexture(item.GetIcon());
    // An item without a closed icon of its own gets the cell's default.
    _closedItemState.Icon->SetTexture(item.GetClosedIcon() ? item.GetClosedIcon() : _defaultClosedIcon.Get());
    item.PersistenStateChanged.Subscribe(this,
                                         [this](Item&, ItemPersistentState, ItemPersistentState) { UpdateState(); });
    UpdateState();
}

// Throws when the cell is empty, so callers test first. Unsubscribing comes before the clearing,
// while the item can still be reached.
void ShopItemUI::RemoveItem() {
    if (!_currentItem) throw Failure("No item!");
    _currentItem->PersistenStateChanged.UnsubscribeAll(this);
    _currentItem = nullptr;
}

void ShopItemUI::UpdateState() {
    // `AlwaysShowOpenedItem` overrides the saved state; otherwise an item must be set.
    const bool isOpened = AlwaysShowOpenedItem || SavingExtentions::GetOpenedState(*_currentItem);
    _openedItemState.RootObject->SetActive(isOpened);
    _closedItemState.RootObject->SetActive(!isOpened);
}

void ShopItemUI::OnReleaseInPool() {
    // Placeholder cells come back without ever having had an item.
    if (_currentItem) RemoveItem();
}

void ShopItemUI::Highlight(float duration) {
    // An older routine left running would switch the new highlight off early: one of 0.5 seconds,
    // restarted after 0.3, would go dark 0.2 seconds later.
    CancelHighlight();
    _highlightRoutine = StartRoutine(HighlightFor(duration));
}

void ShopItemUI::CancelHighlight() {
    // Stopping skips the routine's own reset, so the colours are put back below.
    _highlightRoutine.Stop();
    // A cell outside the roulette needs no highlight.
    if (_highlightColors.Target) _highlightColors.Apply(false);
}

Routine ShopItemUI::HighlightFor(float duration) {
    _highlightColors.Apply(true);
    co_await Seconds{duration};
    _highlightColors.Apply(false);
}

}  // namespace game

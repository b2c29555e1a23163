#pragma once

#include "framework/core/pools/pool_element.h"
#include "game/progression/items/item.h"
#include "game/progression/shop/ui_delegates.h"
#include "game/progression/shop/ui_states.h"

namespace game {

/// A cell that shows one item, opened or closed, and follows it as that changes.
class ShopItemUI : public PoolElementBehaviour, public IPointerListener {
public:
    static void Describe(TypeBuilder<ShopItemUI>& type);

    /// Null while the cell is empty.
    Item* CurrentItem() const { return _currentItem.Get(); }
    void SetItem(Item& item);
    /// A failure when the cell is empty.
    void RemoveItem();
    void UpdateState();

    /// Show and hide the mark of the equipped item.
    void Select() { _selectionImage->Node().SetActive(true); }
    void Deselect() { _selectionImage->Node().SetActive(false); }

    /// Lights the cell up for `duration` seconds of scaled time.
    void Highlight(float duration);
    void CancelHighlight();

    void OnEnable() override { CancelHighlight(); }
    void OnDisable() override { CancelHighlight(); }
    void OnReleaseInPool() override;
    void OnTap(const PointerEvent& event) override { Clicked.Raise(*this, event); }

    bool AlwaysShowOpenedItem = false;
    CallbackList<ShopItemUI&, const PointerEvent&> Clicked;

private:
    Routine HighlightFor(float duration);

    UIStates::ShopItemState _closedItemState;
    UIStates::ShopItemState _openedItemState;
    UIStates::TabColors _highlightColors;
    Ref<Image> _selectionImage;
    /// For an item without a closed icon of its own.
    Ref<Texture> _defaultClosedIcon;

    Ref<Item> _currentItem;
    RoutineHandle _highlightRoutine;
};

}  // namespace game

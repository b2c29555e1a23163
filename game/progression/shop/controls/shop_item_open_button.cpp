/*
 * Ties a button to the `ItemsShop` above it. While enabled it listens to the page's price, the
 * page's roulette flag and the currency, and each change runs the same full refresh. This is where
 * the balance is checked against the price, as the page charges without checking.
 */
#include "game/progression/shop/controls/shop_item_open_button.h"

namespace game {
namespace {
const RegisterTypes<ShopItemOpenButton> kTypes;
}

void ShopItemOpenButton::Describe(TypeBuilder<ShopItemOpenButton>& type) {
    type.Field("_currency", &ShopItemOpenButton::_currency).Field("_price", &ShopItemOpenButton::_price);
    type.Field("_inactiveAlpha", &ShopItemOpenButton::_inactiveAlpha);
}

void ShopItemOpenButton::OnCreate() {
    _button = Node().RequireComponent<Button>();
    _canvasGroup = Node().RequireComponent<CanvasGroup>();
    _button->Clicked.Subscribe(this, [this] { _itemsShop->BeginItemOpening(_currency); });
    _itemsShop = Node().GetComponentInParents<ItemsShop>();
    if (!_itemsShop) throw Failure("ShopItemOpenButton can't find ItemsShop as its parent!");
}

void ShopItemOpenButton::OnEnable() {
    // Null here means that `OnCreate` found no page and threw.
    if (!_itemsShop) return;
    _itemsShop->CurrentItemPrice().ValueChanged().Subscribe(this, [this](int, int) { UpdateState(); });
    _itemsShop->IsOpeningItem().ValueChanged().Subscribe(this, [this](bool, bool) { UpdateState(); });
    _currency.VoidValueChanged().Subscribe(this, &ShopItemOpenButton::UpdateState);
    // Changes made while the button was disabled raised nothing here, so the state is read afresh.
    UpdateState();
}

void ShopItemOpenButton::OnDisable() {
    if (!_itemsShop) return;
    _itemsShop->CurrentItemPrice().ValueChanged().UnsubscribeAll(this);
    _itemsShop->IsOpeningItem().ValueChanged().UnsubscribeAll(this);
    _currency.VoidValueChanged().UnsubscribeAll(this);
}

void ShopItemOpenButton::UpdateState() {
    const int price = _itemsShop->CurrentItemPrice().Value();
    // A balance equal to the price is enough. The roulette flag matters because a second start
    // while one runs throws in `BeginItemOpening`.
    const bool canBuy =
        _currency.Value() >= price && _itemsShop->HasClosedItems() && !_itemsShop->IsOpeningItem().Value();
    _canvasGroup->SetInteractable(canBuy);
    _canvasGroup->SetAlpha(canBuy ? 1 : _inactiveAlpha);
    // Written even when the button is locked, so the player sees what to save for.
    _price->SetText(std::to_string(price));
}

}  // namespace game

/*
 * Recomputes one yes or no answer, whether a shop page has a closed item within the player's
 * means, whenever the currency or an item's state changes. It listens only while enabled, and asks
 * once on enabling to catch up.
 */
#include "game/progression/shop/controls/shop_notifier.h"

#include <algorithm>

namespace game {
namespace {
const RegisterTypes<ShopNotifier> kTypes;
}

void ShopNotifier::Describe(TypeBuilder<ShopNotifier>& type) {
    type.Field("_currency", &ShopNotifier::_currency).Field("_shopsManagerRef", &ShopNotifier::_shopsManagerRef);
}

void ShopNotifier::OnCreate() {
    _notifier = Node().RequireComponent<Notifier>();
}

void ShopNotifier::OnEnable() {
    _currency.VoidValueChanged().Subscribe(this, &ShopNotifier::UpdateState);
    Item::sPersistenStateChanged->Subscribe(this,
                                            [this](Item&, ItemPersistentState, ItemPersistentState) { UpdateState(); });
    UpdateState();
}

void ShopNotifier::OnDisable() {
    _currency.VoidValueChanged().UnsubscribeAll(this);
    Item::sPersistenStateChanged->UnsubscribeAll(this);
}

bool ShopNotifier::CanBuySomething() const {
    const ShopsManager* manager = _shopsManagerRef.Reference();
    return manager && std::ranges::any_of(manager->EnumerateShops(), [this](const ItemsShop* shop) {
               // Calculates the price instead of reading `CurrentItemPrice`, which a page that
               // hasn't been enabled yet may not have brought up to date.
               return shop->CalcualteCurrentItemPrice() <= _currency.Value() && shop->HasClosedItems();
           });
}

}  // namespace game

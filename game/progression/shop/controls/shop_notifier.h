#pragma once

#include "framework/data_model/references/component_reference.h"
#include "game/progression/shop/shops_manager.h"
#include "game/progression/widgets/notifier.h"

namespace game {

/// Lights the `Notifier` of its object while the player can afford something in the shop.
class ShopNotifier : public Component {
public:
    static void Describe(TypeBuilder<ShopNotifier>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanBuySomething() const;
    void UpdateState() { _notifier->SetActive(CanBuySomething()); }

    Property<int> _currency;
    ComponentReference<ShopsManager> _shopsManagerRef;

    Ref<Notifier> _notifier;
};

}  // namespace game

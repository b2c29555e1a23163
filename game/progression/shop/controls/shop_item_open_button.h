#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/label.h"
#include "game/progression/shop/items_shop.h"

namespace game {

/// Makes the `Button` of its object start the roulette of the page above it. It shows the price, and fades and locks
/// its `CanvasGroup` while nothing can be bought.
class ShopItemOpenButton : public Component {
public:
    static void Describe(TypeBuilder<ShopItemOpenButton>& type);

    void UpdateState();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Property<int> _currency;
    float _inactiveAlpha = 0.5f;
    Ref<Label> _price;

    Ref<CanvasGroup> _canvasGroup;
    Ref<Button> _button;
    Ref<ItemsShop> _itemsShop;
};

}  // namespace game

#pragma once

#include <vector>

#include "game/progression/shop/controls/shop_tab.h"

namespace game {

/// Keeps exactly one of its tabs active, from its creation on: the first, until another is tapped.
class ShopTabGroup : public Component {
public:
    static void Describe(TypeBuilder<ShopTabGroup>& type);

    ShopTab* CurrentTab() const { return _currentTab.Get(); }
    /// Makes `tab` the active one. Null is a failure.
    void TabOnClicked(ShopTab* tab, const PointerEvent& event = {});

    void OnCreate() override;

private:
    std::vector<Ref<ShopTab>> _tabs;

    Ref<ShopTab> _currentTab;
};

}  // namespace game

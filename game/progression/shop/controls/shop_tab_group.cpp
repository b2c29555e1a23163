/*
 * Takes hold of the listed tabs at creation and routes their taps into a single switch, which
 * turns the old tab off before the new one on.
 */
#include "game/progression/shop/controls/shop_tab_group.h"

namespace game {
namespace {
const RegisterTypes<ShopTabGroup> kTypes;
}

void ShopTabGroup::Describe(TypeBuilder<ShopTabGroup>& type) {
    type.Field("_tabs", &ShopTabGroup::_tabs);
}

void ShopTabGroup::OnCreate() {
    if (_tabs.empty()) throw Failure("A tab group needs at least one tab");
    for (const Ref<ShopTab>& tab : _tabs) {
        tab->Init(*this);
        // Brings each tab to a known state, whatever the scene had shown.
        tab->Deselect();
        tab->Clicked.Subscribe(this, &ShopTabGroup::TabOnClicked);
    }
    TabOnClicked(_tabs.front().Get());
}

void ShopTabGroup::TabOnClicked(ShopTab* tab, const PointerEvent&) {
    if (!tab) throw ArgumentFailure("Tab can't be null");
    // A tap on the active tab changes nothing.
    if (tab == CurrentTab()) return;
    if (_currentTab) _currentTab->Deselect();
    _currentTab = tab;
    tab->Select();
}

}  // namespace game

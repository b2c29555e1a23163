/*
 * Shows the active or inactive look of a tab and passes taps on. The group calls `Init` before the
 * tab starts, listens to `Clicked`, and decides which tab is active.
 */
#include "game/progression/shop/controls/shop_tab.h"

#include "game/progression/shop/controls/shop_tab_group.h"

namespace game {
namespace {
const RegisterTypes<ShopTab> kTypes;
}

void ShopTab::Describe(TypeBuilder<ShopTab>& type) {
    type.Field("_imageColors", &ShopTab::_imageColors).Field("_textColors", &ShopTab::_textColors);
    type.Field("_content", &ShopTab::_content);
}

void ShopTab::Init(ShopTabGroup& group) {
    _tabGroup = group;
}

// Changes the look alone: the group's `CurrentTab` is not told, so switching goes through
// `TabOnClicked`.
void ShopTab::SetActive(bool isActive) {
    _imageColors.Apply(isActive);
    _textColors.Apply(isActive);
    if (_content) _content->SetActive(isActive);
}

void ShopTab::OnStart() {
    if (!_tabGroup) throw Failure("A tab must be initialised with a tab group before it starts");
}

}  // namespace game

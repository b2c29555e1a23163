#include "game/progression/rating/rate_us_panel.h"

namespace game {
namespace {

const RegisterTypes<RateUsPanel> kTypes;

}  // namespace

void RateUsPanel::Describe(TypeBuilder<RateUsPanel>& type) {
    // Early, so that it has its stars when the menu above it is enabled and resets it.
    type.ExecutionOrder(-100);
    type.Field("_confirmButton", &RateUsPanel::_confirmButton);
    type.Field("_closeButton", &RateUsPanel::_closeButton);
}

void RateUsPanel::OnCreate() {
    Node().CollectComponentsInChildren<RateUsStar>(_stars);
    for (int i = 0; i < std::ssize(_stars); ++i)
        _stars[i]->OnClick.Subscribe(this, [this, i](RateUsStar&) { Light(i + 1); });
    _confirmButton->Clicked.Subscribe(this, [this] { End(false); });
    _closeButton->Clicked.Subscribe(this, [this] { End(true); });
}

void RateUsPanel::Light(int count) {
    for (int i = 0; i < std::ssize(_stars); ++i) _stars[i]->SetActive(i < count);
    _activeStartsCount = count;
}

}  // namespace game

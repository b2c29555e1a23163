/*
 * Switches the pictures of a row of tabs and sizes the cells of a grid. The row listens to its
 * buttons while it is enabled, and each click carries the button's index to `OnClick`.
 */
#include "game/integrations/publisher/overlay/overlay_controls.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/grid_layout.h"

namespace game {
namespace {

const RegisterTypes<ButtonsComponent, GridLayoutComponent, SelectButton, DevelopmentBuild> kTypes;

constexpr float kCellHeight = 150;

}  // namespace

void ButtonsComponent::Describe(TypeBuilder<ButtonsComponent>& type) {
    type.Field("_buttons", &ButtonsComponent::_buttons);
    type.Field("_images", &ButtonsComponent::_images);
}

void ButtonsComponent::OnClick(int id) {
    for (int i = 0; i < std::ssize(_buttons); ++i) {
        // With four tabs and `id` 2, tabs 0, 1 and 3 get picture 0 and tab 2 gets picture 1.
        _buttons[i]->Node().RequireComponent<Image>().SetTexture(_images.at(i == id ? 1 : 0));
    }
}

void ButtonsComponent::OnEnable() {
    // `i` is captured by value, because the handler outlives the loop.
    for (int i = 0; i < std::ssize(_buttons); ++i) _buttons[i]->Clicked.Subscribe(this, [this, i] { OnClick(i); });
}

void ButtonsComponent::OnDisable() {
    for (const Ref<Button>& button : _buttons) {
        if (button) button->Clicked.Clear();
    }
}

void GridLayoutComponent::Describe(TypeBuilder<GridLayoutComponent>& type) {
    type.Field("_rectTransform", &GridLayoutComponent::_rectTransform);
}

void GridLayoutComponent::OnStart() {
    // The width is read once, so a later resize does not reach the cells. A rectangle 600 wide
    // gives cells of 600 by 150.
    width = _rectTransform->Size().x;
    Node().RequireComponent<GridLayout>().SetCellSize({width, kCellHeight});
}

}  // namespace game

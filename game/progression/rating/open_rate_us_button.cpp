/*
 * Turns a click into an optional menu close followed by the open event, and shows or hides a list
 * of objects by whether the game is rated.
 */
#include "game/progression/rating/open_rate_us_button.h"

#include "engine/ui/controls/button.h"

namespace game {
namespace {

const RegisterTypes<OpenRateUsButton> kTypes;

}  // namespace

void OpenRateUsButton::Describe(TypeBuilder<OpenRateUsButton>& type) {
    type.Field("_closeMenu", &OpenRateUsButton::_closeMenu);
    type.Field("_openEvent", &OpenRateUsButton::_openEvent);
    type.Field("_gameIsRated", &OpenRateUsButton::_gameIsRated);
    type.Field("_disableObjects", &OpenRateUsButton::_disableObjects);
}

void OpenRateUsButton::OnCreate() {
    if (Button* button = Node().GetComponent<Button>()) button->Clicked.Subscribe(this, &OpenRateUsButton::OnClick);
}

void OpenRateUsButton::OnEnable() {
    // Read only on enable, so a rating given meanwhile shows the next time this is enabled.
    // Unrated, the objects are switched back on.
    for (const Ref<SceneObject>& object : _disableObjects) object->SetActive(!_gameIsRated.Value());
}

void OpenRateUsButton::OnClick() {
    if (_closeMenu) _closeMenu.value->Close();
    _openEvent.Invoke();
}

}  // namespace game

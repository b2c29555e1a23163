/*
 * Joins button, flag and look in one direction: a click only flips the flag, and the flag's change
 * starts the tween for its new value. A change made elsewhere therefore moves the look too.
 */
#include "game/progression/widgets/mvvm_toggle.h"

#include "engine/ui/controls/button.h"
#include "framework/tweening/tweening_extentions.h"

namespace game {
namespace {

const RegisterTypes<MVVMToggle> kTypes;

}  // namespace

void MVVMToggle::Describe(TypeBuilder<MVVMToggle>& type) {
    type.Field("_state", &MVVMToggle::_state);
    type.Field("_activeTween", &MVVMToggle::_activeTween);
    type.Field("_inactiveTween", &MVVMToggle::_inactiveTween);
}

void MVVMToggle::UpdateState() {
    TweeningExtentions::ConstructTweenAndPush(_state.Value() ? *_activeTween : *_inactiveTween, _handle);
}

void MVVMToggle::OnCreate() {
    Node().RequireComponent<Button>().Clicked.Subscribe(this, [this] { _state.SetValue(!_state.Value()); });
}

void MVVMToggle::OnEnable() {
    _state.VoidValueChanged().Subscribe(this, &MVVMToggle::UpdateState);
    // The flag may have changed while nothing was subscribed, so the look is brought up to date
    // here.
    UpdateState();
}

void MVVMToggle::OnDisable() {
    _state.VoidValueChanged().Unsubscribe(this, &MVVMToggle::UpdateState);
}

}  // namespace game

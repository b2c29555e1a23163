/*
 * Subscribes `Invoke` to the button on its own object at creation, so that a click raises the
 * listed model events.
 */
#include "framework/data_model/events/mvvm_event_invoke_button.h"

#include "engine/ui/controls/button.h"

namespace framework {
namespace {

const RegisterTypes<MVVMEventInvokeButton> kTypes;

}  // namespace

void MVVMEventInvokeButton::Describe(TypeBuilder<MVVMEventInvokeButton>& type) {
    type.Field("_events", &MVVMEventInvokeButton::_events);
    type.Method("Invoke", &MVVMEventInvokeButton::Invoke);
}

void MVVMEventInvokeButton::OnCreate() {
    // With no button here nothing is subscribed, and `Invoke` can still be called by its
    // registered name.
    if (auto* button = Node().GetComponent<Button>()) button->Clicked.Subscribe(this, &MVVMEventInvokeButton::Invoke);
}

void MVVMEventInvokeButton::Invoke() {
    for (Event<>& event : _events) event.Invoke();
}

}  // namespace framework

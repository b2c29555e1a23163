#include "game/progression/widgets/notifier.h"

namespace game {
namespace {
const RegisterTypes<Notifier> kTypes;
}

void Notifier::Describe(TypeBuilder<Notifier>& type) {
    // Early, so that others can use it when they are enabled.
    type.ExecutionOrder(-200);
    type.Method("SetActive", &Notifier::SetActive);
}

void Notifier::OnCreate() {
    _canvasGroup = Node().RequireComponent<CanvasGroup>();
}

}  // namespace game

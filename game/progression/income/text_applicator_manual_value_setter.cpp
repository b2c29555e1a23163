#include "game/progression/income/text_applicator_manual_value_setter.h"

namespace game {
namespace {
const RegisterTypes<TextApplicatorManualValueSetter> kTypes;
}

void TextApplicatorManualValueSetter::Describe(TypeBuilder<TextApplicatorManualValueSetter>& type) {
    // After the applicator's own enable, which would show the bound value at once.
    type.ExecutionOrder(200);
    type.Field("_initialValue", &TextApplicatorManualValueSetter::_initialValue);
    type.Field("_targetValue", &TextApplicatorManualValueSetter::_targetValue);
}

void TextApplicatorManualValueSetter::OnEnable() {
    TextApplicator& text = Node().RequireComponent<TextApplicator>();
    text.SetValue(0, _initialValue, true);
    text.SetValue(0, _targetValue.ObjectValue(), false);
}

}  // namespace game

/*
 * Writes the sum of both key counts into the text applicator on the same object, on enable and
 * after each change of either count.
 */
#include "game/progression/keys/owned_keys_text.h"

namespace game {
namespace {
const RegisterTypes<OwnedKeysText> kTypes;
}

void OwnedKeysText::Describe(TypeBuilder<OwnedKeysText>& type) {
    // After the applicator's own enable.
    type.ExecutionOrder(200);
    type.Field("_allKeys", &OwnedKeysText::_allKeys).Field("_levelKeys", &OwnedKeysText::_levelKeys);
}

void OwnedKeysText::OnEnable() {
    _allKeys.VoidValueChanged().Subscribe(this, &OwnedKeysText::Show);
    _levelKeys.VoidValueChanged().Subscribe(this, &OwnedKeysText::Show);
    // Changes made while this was disabled went unheard, so the text is brought up to date here.
    Show();
}

void OwnedKeysText::OnDisable() {
    _allKeys.VoidValueChanged().UnsubscribeAll(this);
    _levelKeys.VoidValueChanged().UnsubscribeAll(this);
}

void OwnedKeysText::Show() {
    // The applicator is required: this component cannot work on an object without one.
    Node().RequireComponent<TextApplicator>().SetValue(0, SaturatingAdd(_allKeys.Value(), _levelKeys.Value()), true);
}

}  // namespace game

/*
 * Registers the component with the image whose object `SetFilled` switches on or off.
 */
#include "game/progression/keys/key_label_element.h"

namespace game {
namespace {

const RegisterTypes<KeyLabelElement> kTypes;

}  // namespace

void KeyLabelElement::Describe(TypeBuilder<KeyLabelElement>& type) {
    type.Field("_activeImage", &KeyLabelElement::_activeImage);
}

}  // namespace game

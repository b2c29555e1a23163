/*
 * Writes the level number into the text on enabling and at each change while enabled.
 */
#include "game/progression/widgets/level_number_text.h"

namespace game {
namespace {
const RegisterTypes<LevelNumberText> kTypes;
}

void LevelNumberText::Describe(TypeBuilder<LevelNumberText>& type) {
    type.ExecutionOrder(200);
    type.Field("_levelNumber", &LevelNumberText::_levelNumber);
}

void LevelNumberText::OnEnable() {
    _levelNumber.VoidValueChanged().Subscribe(this, &LevelNumberText::Show);
    Show();
}

void LevelNumberText::Show() {
    // A stored 0 shows as 1, and the largest int stays as it is instead of overflowing.
    Node().RequireComponent<TextApplicator>().SetValue(0, SaturatingAdd(_levelNumber.Value(), 1), true);
}

}  // namespace game

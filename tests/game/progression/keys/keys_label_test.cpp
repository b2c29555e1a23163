/*
 * Loads the keys label and the start screen and checks that both count AllKeys and LevelKeys
 * together. The property assets are set first, and the filled places, the opacity and the text are
 * then read back from the loaded objects.
 */
#include "game/progression/keys/keys_label.h"

#include <gmock/gmock.h>

#include "engine/ui/graphics/label.h"
#include "framework/data_model/members/member_types.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using KeysLabelTest = EngineTest;

TEST_F(KeysLabelTest, FillsAKeyForEachOwnedAndShowsForAWhileAfterAChange) {
    Assets::Load<IntProperty>("models/player#AllKeys").SetValue(2);
    LoadObjects("- {name: screen, components: [Canvas], children: [{from: screens/keys/keys_label}]}");
    const auto& group = At<CanvasGroup>("screen/keys_label/row");
    const auto filled = [&] {
        std::string row;
        for (KeyLabelElement* key : group.Node().GetComponentsInChildren<KeyLabelElement>())
            row += key->Node().Find("filled")->IsActive() ? 'x' : '-';
        return row;
    };

    RunSeconds(1);
    // Two owned keys fill two of the five places, from the left.
    EXPECT_EQ(filled(), "xx---");
    EXPECT_GT(group.Alpha(), 0.95f);
    // A few seconds without a change fade the row out, and the new key below brings it back.
    RunSeconds(3);
    EXPECT_LT(group.Alpha(), 0.05f);

    Assets::Load<IntProperty>("models/player#LevelKeys").SetValue(1);
    RunSeconds(1);
    EXPECT_EQ(filled(), "xxx--");
    EXPECT_GT(group.Alpha(), 0.95f);
}

TEST_F(KeysLabelTest, TheStartScreenCountsTheKeysPickedUpToo) {
    Start();
    Assets::Load<IntProperty>("models/player#AllKeys").SetValue(2);
    Assets::Load<IntProperty>("models/player#LevelKeys").SetValue(1);
    LoadObjects("- {name: screen, components: [Canvas], children: [{from: screens/start/start_screen}]}");
    RunFrames(2);
    const auto& amount = At<Label>("screen/start_screen/safe/keys/amount");
    EXPECT_THAT(amount.Text(), testing::EndsWith(" 3"));
    // No frame runs after this change, so the text has to follow the property at once: 2 + 2 = 4.
    Assets::Load<IntProperty>("models/player#LevelKeys").SetValue(2);
    EXPECT_THAT(amount.Text(), testing::EndsWith(" 4"));
}

}  // namespace
}  // namespace game

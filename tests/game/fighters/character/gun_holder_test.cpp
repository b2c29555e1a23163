/*
 * Loads a small hierarchy and checks which holder is kept for each bone.
 */
#include "game/fighters/character/gun_holder.h"

#include "tests/support/engine_test.h"

namespace game {
namespace {

using GunHolderTest = EngineTest;

TEST_F(GunHolderTest, CollectsTheFirstActiveHolderOfEachBone) {
    LoadObjects(R"(
      - name: hand
        children:
          - {name: hidden, active: false, components: [GunHolder: {_bone: LeftHand}]}
          - {name: first, components: [GunHolder: {_bone: RightHand}]}
          - {name: second, components: [GunHolder: {_bone: RightHand}]})");
    const auto holders = GunHolder::CollectHolders(At("hand"));
    // The inactive holder is skipped without an error, so LeftHand has no entry. Of the two for
    // RightHand the earlier one stays and the later one is reported.
    ASSERT_EQ(holders.Count(), 1u);
    EXPECT_EQ(holders.At(HumanoidBone::RightHand)->Name(), "first");
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"There are multiple Gun holder's for RightHand bone"});
}

}  // namespace
}  // namespace game

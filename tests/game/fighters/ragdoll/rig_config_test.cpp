/*
 * Checks how the settings for one bone are picked from a table of defaults and overrides and
 * scaled by its multiplier, and how two thresholds are blended.
 */
#include <gtest/gtest.h>

#include "game/fighters/ragdoll/rig_dismembering_config.h"
#include "game/fighters/ragdoll/rig_drive_config.h"

namespace game {
namespace {

using enum HumanoidBone;

TEST(RigConfigTest, TheFirstOverrideThatListsABoneCountsAndIsScaled) {
    // Head is in the second and third override, and the second wins: 5 and 6 doubled are 10 and
    // 12. The first lists no bones and so matches none, and LeftFoot falls back to the default 1
    // and 2.
    RigDismemberingConfig table({1, 2}, {{{}, {3, 4}}, {{Head, Chest}, {5, 6}}, {{Head, Hips}, {7, 8}}});
    table.multiplier = 2;
    EXPECT_EQ(table.GetConfigForBone(Head), (BoneBreakConfig{10, 12}));
    EXPECT_EQ(table.GetConfigForBone(Hips), (BoneBreakConfig{14, 16}));
    EXPECT_EQ(table.GetConfigForBone(LeftFoot), (BoneBreakConfig{2, 4}));
}

TEST(RigConfigTest, UnlimitedValuesStayUnlimitedAtAnySize) {
    RigDriveConfig drives = RigDriveConfig::Default();
    drives.multiplier = 2;
    EXPECT_EQ(drives.GetConfigForBone(Head), (JointDriveConfig{3000, 20, kInfinity}));

    RigDismemberingConfig thresholds = RigDismemberingConfig::Infinity();
    thresholds.multiplier = 0.5f;
    EXPECT_EQ(thresholds.GetConfigForBone(Head), BoneBreakConfig::Infinity());
}

TEST(RigConfigTest, BlendingThresholdsStopsAtTheEnds) {
    EXPECT_EQ(BoneBreakConfig::Lerp({0, 10}, {100, 20}, 0.5f), (BoneBreakConfig{50, 15}));
    // A share of 1.5 counts as 1; without the limit the result would be 150 and 25.
    EXPECT_EQ(BoneBreakConfig::Lerp({0, 10}, {100, 20}, 1.5f), (BoneBreakConfig{100, 20}));
}

}  // namespace
}  // namespace game

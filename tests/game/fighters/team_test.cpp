/*
 * Checks who counts as an ally and how damage is multiplied between teams written as small content
 * files. Both relations have a direction, so they are asked both ways round. Loading reports a
 * repeated multiplier as an error, and the entry that came first stays in force.
 */
#include "game/fighters/damage/team.h"

#include "tests/support/engine_test.h"

namespace game {
namespace {

using TeamTest = EngineTest;

TEST_F(TeamTest, AlliesAreTheVictimsAndMultipliersTheAttackers) {
    WriteContent("red", "type: Team\n_multipliers: [{TargetTeam: blue, Mutliplier: 3}, {TargetTeam: blue}]");
    // The target "/" is the team itself, so blue does no damage to blue.
    WriteContent("blue", "type: Team\n_allies: [red]\n_multipliers: [{TargetTeam: /, Mutliplier: 0}]");
    const Team* red = &Assets::Load<Team>("red");
    const Team* blue = &Assets::Load<Team>("blue");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Multiplier for team blue (Team) already registered"));

    // Blue lists red, but red does not list blue: the list that is read belongs to the second
    // team.
    EXPECT_TRUE(Team::IsNullOrAlly(red, blue));
    EXPECT_FALSE(Team::IsNullOrAlly(blue, red));
    EXPECT_TRUE(Team::IsNullOrAlly(nullptr, red));
    EXPECT_EQ(Team::ApplyMultipliers(red, blue, 10), 30);
    EXPECT_EQ(Team::ApplyMultipliers(blue, red, 10), 10);
    EXPECT_EQ(Team::ApplyMultipliers(red, nullptr, 10), 10);
    // Infinity times 0 is NaN in floating point, so a multiplier of 0 needs its own answer.
    EXPECT_EQ(Team::ApplyMultipliers(blue, blue, kInfinity), 0);
}

TEST_F(TeamTest, EntriesWithoutATargetAreDuplicatesToo) {
    // The first two entries both lack a target and so clash with each other; the one for green
    // still counts and halves 10 to 5.
    WriteContent("green", "type: Team\n_multipliers: [{Mutliplier: 3}, {}, {TargetTeam: green, Mutliplier: 0.5}]");
    const Team& green = Assets::Load<Team>("green");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Multiplier for team none already registered"));
    EXPECT_EQ(Team::ApplyMultipliers(&green, &green, 10), 5);
}

}  // namespace
}  // namespace game

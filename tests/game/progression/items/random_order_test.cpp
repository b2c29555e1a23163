/*
 * Checks that SortByFreshGuids loses and repeats no element, favours none for first place and
 * accepts an empty list.
 */
#include "game/progression/items/random_order.h"

#include <map>

#include "tests/support/engine_test.h"

namespace game {
namespace {

using RandomOrderTest = engine::EngineTest;

TEST_F(RandomOrderTest, KeepsEveryCandidateAndPutsEachFirstAboutEquallyOften) {
    std::map<int, int> firsts;
    for (int round = 0; round < 3000; ++round) {
        std::vector<int> candidates{1, 2, 3};
        SortByFreshGuids(candidates);
        EXPECT_THAT(candidates, testing::UnorderedElementsAre(1, 2, 3));
        ++firsts[candidates.front()];
    }
    // Each is expected first in 3000 / 3 = 1000 rounds. The standard deviation is about 26, so a
    // miss by 150 is hardly chance.
    for (const auto& [candidate, count] : firsts) EXPECT_NEAR(count, 1000, 150) << candidate;

    std::vector<int> none;
    SortByFreshGuids(none);
    EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace game

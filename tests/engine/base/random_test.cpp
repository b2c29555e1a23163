/*
 * Checks that random values follow from the seed alone, that ranges respect their limits, and that
 * GUIDs made from a generator are well formed and ordered like their text. The generators here
 * have fixed seeds, so the sampled checks give the same result on each run.
 */
#include "engine/base/random.h"

#include <set>

#include "engine/base/guid.h"
#include "engine/base/run_scoped.h"
#include "tests/support/matchers.h"

namespace engine {
namespace {

TEST(Random, DependsOnTheSeedAlone) {
    const RunScope run;
    Random::Seed(7);
    const float first = Random::Value();
    EXPECT_NE(Random::Value(), first);
    EXPECT_EQ(RandomGenerator(7).Value(), first);
    EXPECT_EQ(RandomGenerator(0).NextBits(), 0xe220a8397b1dcdaf);
}

TEST(Random, RangesKeepTheirLimits) {
    RandomGenerator random(1);
    std::set<int> exclusive;
    std::set<int> inclusive;
    Vec3 sum;
    for (int i = 0; i < 2000; ++i) {
        exclusive.insert(random.RangeInt(-1, 2));
        // The upper limit is INT_MAX itself, where adding one to get an exclusive limit would
        // overflow an int.
        inclusive.insert(random.RangeInclusive(INT_MAX - 1, INT_MAX));
        ASSERT_LE(std::abs(random.Range(3, -3)), 3);
        ASSERT_LE(glm::length(random.InSphere()), 1);
        ASSERT_NEAR(glm::length(random.OnSphere()), 1, 1e-5f);
        sum += random.Rotation() * kUp;
    }
    EXPECT_THAT(exclusive, testing::ElementsAre(-1, 0, 1));
    EXPECT_THAT(inclusive, testing::ElementsAre(INT_MAX - 1, INT_MAX));
    // Evenly spread directions cancel out. Over 2000 samples the mean strays by about 0.013 an
    // axis, so 0.05 is nearly four times the expected error.
    EXPECT_THAT(sum / 2000.0f, IsNear(Vec3(0), 0.05f));
    // An empty range gives its lower limit.
    EXPECT_EQ(random.RangeInt(INT_MIN, INT_MIN), INT_MIN);
}

TEST(Guid, IsVersionFourAndSortsAsItsText) {
    RandomGenerator random(2);
    for (int i = 0; i < 20; ++i) {
        const Guid a = Guid::New(random);
        const Guid b = Guid::New(random);
        EXPECT_THAT(a.ToString(),
                    testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
        EXPECT_EQ(a < b, a.ToString() < b.ToString());
    }
}

}  // namespace
}  // namespace engine

/*
 * Pins the arithmetic of Stat and the moments at which onValueChanged fires.
 */
#include "framework/core/stats/stat.h"

#include <gmock/gmock.h>

namespace framework {
namespace {

using enum StatModifier::Type;

template <class... Arguments>
Stat::Modifier Modifier(Arguments... arguments) {
    return std::make_shared<StatModifier>(arguments...);
}

TEST(Stats, ModifiersApplyByOrderAndNeighbouringPercentagesAdd) {
    const Stat usual(
        10, {Modifier(0.5f, PercentMult), Modifier(0.1f, PercentAdd), Modifier(5, Flat), Modifier(0.2f, PercentAdd)});
    // Flat goes first, then the summed PercentAdd, then PercentMult: (10 + 5) * 1.3 * 1.5 = 29.25.
    EXPECT_EQ(usual.Value(), 29.25f);
    const Stat parted(10, {Modifier(0.1f, PercentAdd, 1), Modifier(4, Flat, 2), Modifier(0.2f, PercentAdd, 3)});
    // The explicit orders put a flat bonus between the percentages, so these no longer add up: 10
    // * 1.1 = 11, 11 + 4 = 15, 15 * 1.2 = 18.
    EXPECT_EQ(parted.Value(), 18);
}

TEST(Stats, OnlyChangesOfModifiersAreAnnounced) {
    const Trackable source;
    std::vector<float> heard;
    Stat stat(1);
    stat.onValueChanged.Subscribe(&source, [&](float value) { heard.push_back(value); });

    const Stat::Modifier bonus = stat.AddModifier(Modifier(2, Flat));
    stat.AddModifier(Modifier(1, PercentMult, &source));
    stat.baseValue = 2;
    // The new base gives (2 + 2) * 2 = 8 without a notification, so 8 is absent from the heard
    // values.
    EXPECT_EQ(stat.Value(), 8);
    EXPECT_TRUE(stat.RemoveAllModifiersFromSource(source));
    EXPECT_TRUE(stat.RemoveModifier(bonus));
    EXPECT_FALSE(stat.RemoveAllModifiers());
    EXPECT_THAT(heard, testing::ElementsAre(3, 6, 4, 2));
}

}  // namespace
}  // namespace framework

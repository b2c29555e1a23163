#include "engine/render/view/repeated_steps.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Picture {
    std::vector<uint64_t> prints;
    bool unchanged = false;
    std::optional<size_t> restore;
    std::optional<size_t> keep;
};

TEST(RepeatedStepsTest, KeepsTheDeepestStillStepAndStartsFromItWhileItStaysStill) {
    // Each step's print covers those before it, so a change shows in every later step too.
    const std::vector<Picture> pictures = {
        {{1, 2, 3}},
        {{1, 2, 4}, false, std::nullopt, 1},  // the first two stood still: keep after the second
        {{1, 2, 5}, false, 1, std::nullopt},
        {{1, 2, 5}, true},
        {{1, 6, 7}, false, std::nullopt, 0},  // the kept step moved: keep an earlier one
        {{1, 6, 8}, false, 0, 1},             // start from it, and keep a deeper one
        {{1, 6, 9}, false, 1, std::nullopt},
        {{9, 9, 9}},  // all changed: draw it whole
        {{9, 9, 9}, true},
        {{9, 9}},  // one step fewer
    };
    RepeatedSteps repeated;
    for (size_t index = 0; index < pictures.size(); ++index) {
        const Picture& picture = pictures[index];
        const RepeatedSteps::Plan plan = repeated.Next(picture.prints, true);
        EXPECT_EQ(plan.unchanged, picture.unchanged) << "picture " << index;
        EXPECT_EQ(plan.restore, picture.restore) << "picture " << index;
        EXPECT_EQ(plan.keep, picture.keep) << "picture " << index;
    }
}

TEST(RepeatedStepsTest, KeepsAfterTheStepItIsToldToWheneverThePictureDrawsIt) {
    RepeatedSteps repeated;
    const std::optional<size_t> keepAt = 1;
    EXPECT_EQ(repeated.Next(std::vector<uint64_t>{1, 2, 3}, true, keepAt).keep, 1u) << "drawn whole";
    const RepeatedSteps::Plan fromCopy = repeated.Next(std::vector<uint64_t>{1, 2, 4}, true, keepAt);
    EXPECT_EQ(fromCopy.restore, 1u);
    EXPECT_EQ(fromCopy.keep, std::nullopt) << "the copy stands";
    const RepeatedSteps::Plan earlier = repeated.Next(std::vector<uint64_t>{1, 5, 6}, true, keepAt);
    EXPECT_EQ(earlier.restore, std::nullopt);
    EXPECT_EQ(earlier.keep, 1u) << "not after the first step, which alone stood still";
    EXPECT_EQ(repeated.Next(std::vector<uint64_t>{1, 5}, true, keepAt).keep, std::nullopt) << "the last step lasts";
}

TEST(RepeatedStepsTest, KeepsNothingWhereItCannotAndDrawsWholeAfterAnUnfinishedPicture) {
    RepeatedSteps repeated;
    repeated.Next(std::vector<uint64_t>{1, 2}, false);
    EXPECT_EQ(repeated.Next(std::vector<uint64_t>{1, 3}, false).keep, std::nullopt);
    EXPECT_TRUE(repeated.Next(std::vector<uint64_t>{1, 3}, false).unchanged);

    repeated.Next(std::vector<uint64_t>{1, 4}, true);
    repeated.Forget();
    const RepeatedSteps::Plan plan = repeated.Next(std::vector<uint64_t>{1, 4}, true);
    EXPECT_FALSE(plan.unchanged);
    EXPECT_EQ(plan.restore, std::nullopt);
}

}  // namespace
}  // namespace engine

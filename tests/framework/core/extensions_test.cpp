/*
 * Exercises the small helpers for texts, lists, numbers, vectors, colours, components and joints,
 * one group per test. Many checks sit at the edges: empty lists, shifts past the end, the smallest
 * and largest integers, parameters beyond 1. Several helpers change their argument in place, so
 * those tests pass variables and look at them afterwards. The joint test is the one that runs the
 * simulation.
 */
#include <set>

#include "engine/render/texture/texture.h"
#include "framework/core/extensions/bounds_ext.h"
#include "framework/core/extensions/collection_ext.h"
#include "framework/core/extensions/color_ext.h"
#include "framework/core/extensions/component_ext.h"
#include "framework/core/extensions/configurable_joint_ext.h"
#include "framework/core/extensions/graphic_ext.h"
#include "framework/core/extensions/layer_mask_ext.h"
#include "framework/core/extensions/layout_group_ext.h"
#include "framework/core/extensions/number_ext.h"
#include "framework/core/extensions/string_ext.h"
#include "framework/core/extensions/vector_ext.h"
#include "tests/support/engine_test.h"

namespace framework {
namespace {

using testing::ElementsAre;

using Extensions = EngineTest;

TEST_F(Extensions, WriteTexts) {
    // Both sides are built before the loop, so a failing case does not keep the later ones from
    // being checked.
    const std::pair<std::string, const char*> cases[] = {
        {StringExt::Bold(StringExt::Italic("")), "<b><i></i></b>"},
        {StringExt::Size("a", 20), "<size=20>a</size>"},
        {StringExt::Yellow("a"), "<color=#ffeb04>a</color>"},
        {VectorExt::ToString({1, -0.25f, 1000}, 2), "1.00 -0.25 1000.00"},
        {IntegerExt::FormatAsSize(512), "512.0Bytes"},
        {IntegerExt::FormatAsSize(513), "0.5KB"},
        {IntegerExt::FormatAsSize(1536), "1.5KB"},
        {IntegerExt::FormatAsSize(INT64_MAX), "8,192.0PB"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(Extensions, ShiftsStayInsideTheList) {
    using List = std::vector<int>;
    const struct {
        int by;
        List left;
        List right;
    } cases[] = {
        {1, {2, 3, 4, 0}, {0, 1, 2, 3}},
        {0, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {-1, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {9, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const auto& [by, left, right] : cases) {
        List first{1, 2, 3, 4};
        // Copied before the first shift, which works on the list itself.
        List second = first;
        EXPECT_EQ(CollectionExt::ShiftLeft(first, by), left);
        EXPECT_EQ(CollectionExt::ShiftRight(second, by), right);
    }
}

TEST_F(Extensions, RandomChoicesReachEveryOutcome) {
    std::set<int> numbers;
    std::set<std::array<int, 3>> orders;
    // With a fair shuffle a given order is missed in 100 rounds with a chance of (5/6)^100, so a
    // false failure is about one in 14 million.
    for (int i = 0; i < 100; ++i) {
        numbers.insert(VectorExt::GetRandom(Vec2i(2, 4)));
        numbers.insert(CollectionExt::GetRandom(std::array{7, 8}));
        std::array order{1, 2, 3};
        CollectionExt::Shuffle(order);
        orders.insert(order);
    }
    // Both ends of the range 2 to 4 can be drawn.
    EXPECT_THAT(numbers, ElementsAre(2, 3, 4, 7, 8));
    EXPECT_EQ(orders.size(), 6u);
    // An empty list gives a default value instead of a failure.
    EXPECT_EQ(CollectionExt::GetRandom(std::vector<std::string>()), "");
}

TEST_F(Extensions, DoSmallSums) {
    int number = 7;
    IntegerExt::Clamp0(number, 5);
    EXPECT_EQ(number, 5);
    EXPECT_EQ(IntegerExt::MapAsIndex(7, 2, 3), 0);
    // Both results match dividing with rounding down and then taking the remainder: -3 / 2 gives
    // -2, which keeps its sign, while 7 / 2 gives 3 and wraps to 0.
    EXPECT_EQ(IntegerExt::MapAsIndex(-3, 2, 3), -2);
    EXPECT_FLOAT_EQ(SingleExt::Root(27, 3), 3);

    Vec3 vector(-3, 0.5f, 2);
    EXPECT_EQ(VectorExt::ToInt(VectorExt::Clamp1(vector)), glm::ivec3(-1, 0, 1));
    // INT_MIN has no positive counterpart in an int, so the result stops at INT_MAX.
    EXPECT_EQ(VectorExt::AbsNoRef(Vec2i(INT_MIN, -2)), Vec2i(INT_MAX, 2));
    EXPECT_EQ(VectorExt::Parabola(Vec3(0), {1, 2, 0}, {2, 0, 0}, 1.5f), Vec3(2, 0, 0));
    // The middle point is a control point and not on the curve. At 1.5 its weight is 2 * -0.5 *
    // 1.5 = -1.5 and the end's is 2.25, which gives (3, -3). The clamped form above stops at the
    // end point.
    EXPECT_EQ(VectorExt::ParabolaUclamped(Vec3(0), {1, 2, 0}, {2, 0, 0}, 1.5f), Vec3(3, -3, 0));

    // The alpha of 0 does not last: the product comes out opaque.
    EXPECT_EQ(ColorExt::Mult(ColorExt::With(kWhite, {.g = 0, .a = 0}), 0.5f), (Color{0.5f, 0, 0.5f, 1}));
    // With layers 2 and 3 both set, the higher one is returned.
    EXPECT_EQ(LayerMaskExt::GetSingleLayer({0b1100}).index, 3);
    // The boxes overlap, but the second reaches from 0.5 to 1.5 in height and the first ends at 1.
    EXPECT_FALSE(BoundsExt::Encapsulates({Vec3(0), Vec3(2)}, {kUp, Vec3(1)}));
}

TEST_F(Extensions, CachingFillsOnlyWhatIsEmpty) {
    LoadObjects("[{name: root, children: [{name: hidden, active: false, components: [Rigidbody]}]}]");
    Ref<Rigidbody> one;
    std::vector<Ref<Rigidbody>> all;
    ComponentExt::CacheInChildrens(one, At("root"));
    for (int i = 0; i < 2; ++i) ComponentExt::CacheInChildrens(all, At("root"));
    // The search for a single component passes over inactive children, while the one for a list
    // takes them in. The second round must not add the same body again.
    EXPECT_FALSE(one);
    EXPECT_EQ(all.size(), 1u);
}

TEST_F(Extensions, ServeInterfaceElements) {
    LoadObjects("[{name: page, components: [Image, {GridLayout: {cellSize: 5000}}]}]");
    // The cells are far larger than the grid, and still one column and one row are reported.
    EXPECT_EQ(LayoutGroupExt::GetFlexibleDimensions(At<GridLayout>("page")), Vec2i(1, 1));
    GraphicExt::SetEmptyTexture(At<Image>("page"));
    EXPECT_EQ(At<Image>("page").GetTexture()->Pixels().Pixel(50, 50).a, 0);
}

TEST_F(Extensions, AJointDrivesItsBodyToTheWantedRotation) {
    // The limb has no parent, so its local and world rotations are equal and one target serves
    // both functions.
    const Quat wanted = FromEuler({30, 70, -10});
    for (const bool inWorldSpace : {false, true}) {
        SceneObject& limb = SceneObject::Create("limb");
        const Quat start = FromEuler({0, 40, 20});
        limb.SetRotation(start);
        limb.AddComponent<Rigidbody>();
        auto& joint = limb.AddComponent<ConfigurableJoint>();
        joint.SetConfiguredInWorldSpace(inWorldSpace);
        joint.SetAxis(kUp);
        joint.SetSecondaryAxis(kForward);
        joint.SetSlerpDrive({500, 50, 0});
        ConfigurableJointExt::SetupAsCharacterJoint(joint);
        // Comes after the character setup, so that these wide limits are the ones in force and do
        // not stop the limb short of its target.
        joint.SetAngularLimits({-120, 120, 120, 120});

        (inWorldSpace ? ConfigurableJointExt::SetTargetRotation : ConfigurableJointExt::SetTargetRotationLocal)(
            joint, wanted, start);
        // The drive is a damped spring, so the limb needs time to settle before its rotation is
        // compared.
        RunSeconds(2);
        EXPECT_THAT(limb.Rotation(), IsNear(wanted, 0.03f)) << inWorldSpace;
    }
}

}  // namespace
}  // namespace framework

/*
 * Records draw lists and checks which rectangle FindDimming takes for a veil over the whole
 * picture, and how it tells where that veil ends: by overlay, command and index. Nothing is drawn,
 * so the tests need no window.
 */
#include "engine/render/view/dimming.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Vec2 kSize{100, 200};
const Rect kWhole = Rect::FromMinMax({}, kSize);

TEST(DimmingTest, OnlyAnEvenNearlyOpaqueRectangleOverTheWholePictureDims) {
    Bitmap texture({1, 1}, PixelFormat::Rgba);
    struct Case {
        const char* what;
        DrawState state;
        Rect rect;
        float opacity;
        bool dims;
    };
    // The refused cases each depart from the first or second in one respect. A clip rules a
    // rectangle out even when, as here, it is as large as the picture.
    const std::vector<Case> cases = {
        {"a dark veil", {}, kWhole, 0.85f, true},
        {"beyond the picture", {}, {-10, -10, 300, 300}, 1, true},
        {"see-through", {}, kWhole, 0.5f, false},
        {"short of an edge", {}, {0, 0, 100, 190}, 1, false},
        {"clipped", {.clip = Rect{0, 0, 100, 200}}, kWhole, 1, false},
        {"textured", {.texture = texture}, kWhole, 1, false},
        {"adding light", {.additive = true}, kWhole, 1, false},
        {"rounded", {.style = DrawStyle::RoundedRect}, kWhole, 1, false},
    };
    for (const Case& item : cases) {
        DrawList list;
        list.AddRect(item.state, item.rect, {.color = Color{0, 0, 0, item.opacity}});
        const DrawQueue::Overlay overlay{&list, 0};
        EXPECT_EQ(FindDimming({&overlay, 1}, kSize).has_value(), item.dims) << item.what;
    }
}

TEST(DimmingTest, TheLastDimmingCountsAndMayEndPartWayThroughACommand) {
    DrawList hud, menu;
    hud.AddRect({}, kWhole, {.color = kBlack});
    menu.AddRect({.style = DrawStyle::RoundedRect}, {0, 0, 10, 10}, {.color = kWhite});
    // Rectangles of one state run together into one command.
    menu.AddRect({}, {0, 0, 10, 10}, {.color = kWhite});
    menu.AddRect({}, kWhole, {.color = kBlack});
    menu.AddRect({}, {0, 0, 10, 10}, {.color = kWhite});
    const std::vector<DrawQueue::Overlay> overlays = {{&hud, 0}, {&menu, 1}};
    const auto dimming = FindDimming(overlays, kSize);
    ASSERT_TRUE(dimming);
    EXPECT_EQ(dimming->overlay, 1u);
    // The rounded rectangle has a state of its own and makes command 0; the three plain ones share
    // command 1.
    EXPECT_EQ(dimming->command, 1u);
    // Counted from the start of the list at six indices a rectangle: the rounded one, the small
    // one and the dimming make 18, and the last white one lies beyond.
    EXPECT_EQ(dimming->endIndex, 18u);
    // This is a count, as the hud itself is overlay 0.
    EXPECT_EQ(dimming->beneath, 1u) << "the hud's";

    // Two halves of the picture, or one half twice, are not a rectangle over it.
    DrawList halves;
    // Both halves fall into one command whose bounds span the picture, so looking at bounds alone
    // would wrongly find a dimming.
    halves.AddRect({}, {0, 0, 100, 100}, {.color = kBlack});
    halves.AddRect({}, {0, 100, 100, 100}, {.color = kBlack});
    const DrawQueue::Overlay split{&halves, 0};
    EXPECT_FALSE(FindDimming({&split, 1}, kSize));
}

}  // namespace
}  // namespace engine

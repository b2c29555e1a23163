/*
 * Loads a badge under a canvas with several settings and checks the scale that ScaleByAspectRatio
 * gives it: the reference size over the canvas's size, held to a maximum, or the object's own
 * scale when the reference is zero.
 */
#include "game/progression/widgets/scale_by_aspect_ratio.h"

#include "engine/ui/layout/ui_rect.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using ScaleByAspectRatioTest = EngineTest;

TEST_F(ScaleByAspectRatioTest, FollowsTheCanvasAndKeepsItsScaleForASizeOfZero) {
    struct Case {
        std::string_view settings;
        /// Of the canvas's width, or none for the scale that the object had.
        std::optional<float> shareOfWidth;
        float most = 100;
    };
    // On a canvas 1080 wide, 540 gives a scale of 0.5, and a maximum of 0.1 cuts that to 0.1. A
    // reference of zero on the chosen axis keeps the 3 that the badge was loaded with.
    const Case cases[] = {
        {"_aspectRatio: Width, _refCanvasSize: [540, 960], _maxAxisScale: 100", 540},
        {"_aspectRatio: Width, _refCanvasSize: [540, 960], _maxAxisScale: 0.1", 540, 0.1f},
        {"_aspectRatio: Width, _refCanvasSize: [0, 960]", std::nullopt},
        {"_aspectRatio: Height, _refCanvasSize: [540, 0]", std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.settings);
        LoadObjects(fmt::format(
            "- {{name: screen, components: [Canvas], children: [{{name: badge, scale: 3, components: [UiRect: "
            "{{size: 100}}, ScaleByAspectRatio: {{_parent: .., _refScale: 1, {}}}]}}]}}",
            test.settings));
        RunFrames(2);
        // The canvas's width is measured and not assumed, so the expected scale follows whatever
        // size the canvas has.
        const float width = UiRect::Of(At("screen")).Size().x;
        const float expected = test.shareOfWidth ? std::min(*test.shareOfWidth / width, test.most) : 3;
        EXPECT_FLOAT_EQ(At("screen/badge").LocalScale().x, expected);
        Destroy(At("screen"));
        RunFrames();
    }
}

}  // namespace
}  // namespace game

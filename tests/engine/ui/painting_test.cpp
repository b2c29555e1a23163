/*
 * Checks what the interface draws, in two ways. Most tests collect a DrawQueue and measure the
 * triangles of its first overlay, which needs no rendered picture. The last one renders a whole
 * sample screen off screen and compares single pixels with expected colours. The canvases fill 540
 * by 960 pixels at half a pixel per unit, so areas in units shrink to a quarter in pixels.
 */
#include <fstream>

#include "engine/base/build_info.h"
#include "engine/render/draw_queue.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/particles/particle_image.h"
#include "engine/ui/pointer/picking.h"
#include "tests/support/driving/off_screen_view.h"
#include "tests/support/driving/scripted_finger.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

class UiPaintingTest : public EngineTest {
protected:
    /// In pixels, of the one overlay.
    static float PaintedArea() {
        // Collected afresh at each call, so the result follows the current state of the objects.
        // With no overlay to draw the area is 0.
        DrawQueue queue;
        queue.Collect();
        if (queue.Overlays().empty()) return 0;
        const DrawList& list = *queue.Overlays().front().list;
        const auto corner = [&](size_t i) { return list.Vertices()[list.Indices()[i]].position; };
        float area = 0;
        // Indices come in threes, one triangle each, and half the length of the cross product of
        // two sides is its area. Overlapping triangles count twice, so the sum equals the visible
        // area only for shapes that do not overlap.
        for (size_t i = 0; i < list.Indices().size(); i += 3) {
            area += glm::length(glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
        }
        return area;
    }

    // Distance over all four channels, so a wrong alpha counts too. The text must be a valid
    // colour, since the parsed result is used unchecked.
    static float Difference(const Color& a, std::string_view hex) {
        return glm::length(a.ToVec4() - Color::FromHex(hex)->ToVec4());
    }
};

TEST_F(UiPaintingTest, EveryFillShowsItsShare) {
    LoadObjects(
        "- {name: ui, components: [Canvas], children: [{name: box, components: [UiRect: {size: 200}, Image]}]}");
    Image& image = At<Image>("ui/box");
    for (const auto direction :
         {FillDirection::Right, FillDirection::Down, FillDirection::Clockwise, FillDirection::CounterClockwise}) {
        image.SetFillDirection(direction);
        for (const float amount : {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}) {
            image.SetFillAmount(amount);
            // The box is 100 by 100 pixels. The amounts are multiples of an eighth because there a
            // share of the turn is also that share of a square's area: an eighth is a triangle of
            // 50 * 50 / 2 = 1250.
            EXPECT_NEAR(PaintedArea(), amount * 100 * 100, 1) << EnumName(direction) << ' ' << amount;
        }
    }
}

TEST_F(UiPaintingTest, APressedButtonSquashesAndSpringsBackWhileTimeStandsStill) {
    LoadObjects("- {name: ui, components: [Canvas, Image, Button]}");
    // With scaled time stopped, the button can only move by time that ignores the scale.
    Time::SetScale(0);
    ScriptedFinger finger{[this] { RunFrames(); }};
    finger.Press({5, 5});
    // Squashing must take off more than 5 percent of the full screen's 518400 square pixels.
    EXPECT_LT(PaintedArea(), 540 * 960 * 0.95f);
    finger.Release();
    RunSeconds(1);
    EXPECT_NEAR(PaintedArea(), 540 * 960, 1);
}

TEST_F(UiPaintingTest, ParticlesEndOnTheirAttractorEvenOnAnotherKindOfCanvas) {
    LoadObjects(R"(
- {name: eye, components: [Camera]}
- name: hud
  components: [Canvas: {mode: Camera, camera: /eye}]
  children: [{name: counter, components: [UiRect: {anchor: TopRight, size: 200}]}]
- name: ui
  components: [Canvas]
  children:
    - name: coins
      components:
        - ParticleSystem: {bursts: [1], shape: Circle, speed: 300, size: 80, lifetime: 1}
        - ParticleImage: {attractor: /hud/counter})");
    At<ParticleImage>("ui/coins").Play();
    // Stops just before the particle's life ends: it is still drawn, but has nearly arrived.
    RunFrames(59);
    EXPECT_NEAR(PaintedArea(), 40 * 40, 1);
    DrawQueue queue;
    queue.Collect();
    // The particle has to be drawn in the overlay, although its attractor belongs to a camera
    // canvas.
    EXPECT_TRUE(queue.Batches().empty());
    // The counter's centre is 100 units in from the top right, at pixel (490, 910). The first
    // vertex is a corner of the 40 pixel square, hence 20 less on both axes.
    EXPECT_LT(glm::distance(Vec2(queue.Overlays().front().list->Vertices()[0].position), Vec2(470, 890)), 5);
}

TEST_F(UiPaintingTest, TheSampleScreenShowsItsTellingPixels) {
    std::ifstream file(std::filesystem::path(BuildInfo::kSourceFolder) / "tests/data/interface/sample_screen.yaml");
    // The test file is copied into the test's content under a name that Start can load.
    WriteContent("sample_screen", std::string(std::istreambuf_iterator<char>(file), {}));
    Start("sample_screen");
    RunSeconds(0.5f);
    OffScreenView view;
    const Bitmap picture = view.Capture();
    // Takes a point in the object's own units, measured from its origin, so the checks hold
    // wherever the layout puts the object.
    const auto pixel = [&](std::string_view path, Vec2 local) {
        const Vec2 point = UiPicking::LocalToScreen(At(fmt::format("screen/panel/{}", path)), local);
        return picture.Pixel(ToInt(point.x), ToInt(point.y));
    };

    constexpr std::string_view kPanel = "#F4F8FF";
    EXPECT_LT(Difference(pixel("cells/chosen", {114, 0}), "#FFB800"), 0.03f) << "border";
    // Near the corner of the same box the panel's colour must show, which a square corner would
    // cover.
    EXPECT_LT(Difference(pixel("cells/chosen", {116, 101}), kPanel), 0.03f) << "round corner";
    EXPECT_LT(Difference(pixel("cells/countdown", {87, 0}), "#FF4B3A"), 0.03f) << "filled part of the ring";
    // Both ring points lie about 87 units from the centre, since 62 * 1.414 is 87.7, so they
    // differ in angle and not in distance.
    EXPECT_LT(Difference(pixel("cells/countdown", {-62, 62}), kPanel), 0.03f) << "empty part of the ring";
    EXPECT_LT(Difference(pixel("cells/masked", {0, 0}), "#FF4B3A"), 0.03f) << "glyph";
    EXPECT_LT(Difference(pixel("cells/masked", {-128, 20}), kPanel), 0.03f) << "outside the mask";
}

}  // namespace
}  // namespace engine

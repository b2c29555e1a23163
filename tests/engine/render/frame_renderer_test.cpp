/*
 * Draws scenes and overlays into an off-screen window and checks the pixels that come back. Draw
 * renders once and refreshes the picture that the checks read, so a change to the scene shows only
 * after another Draw. Overlays and instances come in through subscribers to DrawQueue::Collecting,
 * which also serve any further renderer a test makes. Where the renderer may keep work from
 * earlier pictures, its result is held against that of a fresh one given the same scene. The two
 * EdgeSmoothing tests stand apart: they run SmoothEdges on arrays of bytes and need no window.
 */
#include "engine/render/frame_renderer.h"

#include "engine/platform/window/window.h"
#include "engine/render/camera.h"
#include "engine/render/draw_queue.h"
#include "engine/render/edge_smoothing.h"
#include "engine/render/material/material.h"
#include "engine/render/texture/texture.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

constexpr Vec2i kSize{180, 320};
constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

/// Every case runs with both ways of smoothing edges: the samples that a graphics card takes work on a software
/// rasteriser too, only slower.
class FrameRendererTest : public EngineTest, public Trackable, public testing::WithParamInterface<AntiAliasing> {
public:
    // With the screen as large as the window, a point that a camera projects onto the screen is
    // also a pixel of the picture.
    FrameRendererTest() { Screen::SetMetrics({.size = kSize}); }

    void Draw() {
        renderer.Draw(kSize);
        picture = renderer.ReadPixels();
    }

    // Needs a main camera and a point that falls within the picture. It projects with the camera
    // as it stands now, so a camera moved since the last Draw would look up the wrong pixel.
    Color SeenAt(const Vec3& point) const {
        const Vec3 pixel = Camera::Main()->WorldToScreenPoint(point);
        return picture.Pixel(ToInt(pixel.x), ToInt(pixel.y));
    }

    // Declared before the renderer so that it is there when the renderer is built and goes only
    // after it.
    Window window{{.size = kSize, .offScreen = true}};
    FrameRenderer renderer{GetParam()};
    Bitmap picture;
};

// Gives the runs names that can be read in a report, in place of the numbers 0 and 1.
INSTANTIATE_TEST_SUITE_P(BothWays, FrameRendererTest, testing::Values(AntiAliasing::Filter, AntiAliasing::Samples),
                         [](const auto& info) { return info.param == AntiAliasing::Filter ? "Filter" : "Samples"; });

// The distance runs over all four channels, alpha included. The usual tolerance of 0.03 is about 8
// steps of 255 when a single channel is off.
testing::AssertionResult Looks(const Color& seen, const Color& wanted, float tolerance = 0.03f) {
    if (glm::distance(seen.ToVec4(), wanted.ToVec4()) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << seen.ToHex() << " is not " << wanted.ToHex();
}

TEST_P(FrameRendererTest, DrawsLightShadowSkyAndFogAndCullsTheRest) {
    WriteContent("paint", "{type: Material, color: [0.8, 0.8, 0.8], gloss: 0}");
    // Top and horizon of the sky share one green, so the same colour can be expected of the sky
    // anywhere and of what fog hides. The ball's scale of -1 mirrors it and turns its triangles
    // the other way round, so it would come out wrong if faces were culled without regard to that.
    LoadObjects(R"(
- {name: camera, position: [0, 3, -8], components: [Camera]}
- {name: sun, rotation: [90, 0, 0], components: [Sun]}
- {name: air, components: [{Atmosphere: {skyTop: [0, 1, 0], skyHorizon: [0, 1, 0], fogEnd: 50}}]}
- {name: floor, components: [{MeshRenderer: {materials: [paint], mesh: {pieces: [{shape: Box, size: [9, 0.01, 9]}]}}}]}
- {name: ball, position: [0, 2, 0], scale: [-1, 1, 1], components: [{MeshRenderer: {pieces: [{shape: Sphere, color: [1, 0, 0]}]}}]}
- {name: far, position: [0, 20, 60], components: [{MeshRenderer: {pieces: [{shape: Box, size: 9}]}}]})");
    Draw();
    // Kept for the second picture, which must need fewer once the ball is out of view.
    const int triangles = renderer.Statistics().triangles;
    EXPECT_TRUE(Looks(SeenAt({1.5f, 0, 0}), {0.8f, 0.8f, 0.8f}, 0.1f));
    // The sun shines straight down and the ball hangs above the origin, so its shadow falls there
    // and misses the spot 1.5 to the side.
    EXPECT_LT(SeenAt({0, 0, 0}).r, SeenAt({1.5f, 0, 0}).r - 0.15f);
    EXPECT_TRUE(Looks(SeenAt({0, 2, 0}), {0.8f, 0, 0}, 0.2f));
    EXPECT_TRUE(Looks(picture.Pixel(5, 315), {0, 1, 0}));
    // The box stands at z = 60, beyond the 50 at which the fog is full, and so takes on the colour
    // of the sky.
    EXPECT_TRUE(Looks(SeenAt({0, 20, 60}), {0, 1, 0}));

    Assets::Load<Material>("paint").SetMainColor(kBlue);
    // Behind the camera, which stands at z = -8 and looks towards larger z. Its shadow leaves the
    // origin too, so the floor there shows the plain new colour.
    At("ball").SetPosition({0, 2, -20});
    Draw();
    EXPECT_TRUE(Looks(SeenAt({0, 0, 0}), kBlue, 0.1f));
    EXPECT_LT(renderer.Statistics().triangles, triangles);
}

TEST_P(FrameRendererTest, DrawsOverlaysInOrderWithCornersClipsAndChangingTextures) {
    Bitmap texture({1, 1}, PixelFormat::Rgba);
    texture.SetPixel(0, 0, kBlue);
    DrawList front, back;
    // The rectangle runs to x = 140 but the clip ends it at 100, which is why pixel 110 shows the
    // list behind.
    front.AddRect({.style = DrawStyle::RoundedRect, .clip = Rect{0, 0, 100, 200}}, {20, 20, 120, 120},
                  {.color = kRed, .outlineColor = kWhite, .outlineWidth = 6, .edge = 40});
    back.AddRect({.texture = texture}, {0, 0, 180, 160}, {});
    // The front list is added first on purpose: the numbers 1 and 0 settle what lies on top, not
    // the order of adding.
    DrawQueue::Collecting().Subscribe(this, [&](DrawQueue& queue) {
        queue.AddOverlay(front, 1);
        queue.AddOverlay(back, 0);
    });
    Draw();
    EXPECT_TRUE(Looks(picture.Pixel(80, 80), kRed));
    // Two pixels in from the left side at 20, and so within the outline of 6.
    EXPECT_TRUE(Looks(picture.Pixel(22, 80), kWhite));
    // Cut off by the rounding: the corner's circle has its centre at (60, 60), and this pixel lies
    // about 52 from it, more than 40.
    EXPECT_TRUE(Looks(picture.Pixel(23, 23), kBlue));
    EXPECT_TRUE(Looks(picture.Pixel(110, 80), kBlue));
    EXPECT_TRUE(Looks(picture.Pixel(80, 200), kBlack));

    // Only the texture's pixel changes, not the list that uses it, so the renderer has to notice
    // by itself that its copy is out of date.
    texture.SetPixel(0, 0, kRed);
    Draw();
    EXPECT_TRUE(Looks(picture.Pixel(110, 80), kRed));
}

TEST_P(FrameRendererTest, SolidsHideInstancesAndWorldListsAndAViewportLeavesTheRestAlone) {
    // The wall is 2 wide round x = 1, so its left edge is at x = 0, straight ahead of the camera,
    // where perspective does not shift it. At z = 4 it stands before the spark and the sign at z =
    // 5, which reach across that edge.
    LoadObjects(R"(
- {name: camera, components: [{Camera: {background: Color, backgroundColor: [0, 0, 1], viewport: [0, 0.1, 1, 1]}}]}
- name: wall
  position: [1, 0, 4]
  components: [{MeshRenderer: {materials: [{lit: false}], mesh: {pieces: [{shape: Quad, size: [2, 9, 0]}]}}}])");
    const DrawInstance spark{.position = {0, 1, 5}, .size = Vec3(2), .color = kRed};
    DrawList sign;
    sign.AddRect({}, {-1, -2, 2, 1}, {.color = kRed});
    DrawQueue::Collecting().Subscribe(this, [&](DrawQueue& queue) {
        queue.Add(InstanceBatch{.instances = {&spark, 1}});
        queue.Add(sign, {.toWorld = ComposeMatrix({0, 0, 5}, {}, Vec3(1))});
    });
    Draw();
    // The spark covers y from 0 to 2 and the sign from -2 to -1, so one height meets each. Left of
    // the wall's edge they show, right of it the wall hides them.
    for (const float y : {1.0f, -1.5f}) {
        EXPECT_TRUE(Looks(SeenAt({-0.2f, y, 5}), kRed));
        EXPECT_TRUE(Looks(SeenAt({0.2f, y, 5}), kWhite));
    }
    // The viewport starts at a tenth of 320, row 32: row 40 has the camera's background, while row
    // 20 is left as it was.
    EXPECT_TRUE(Looks(picture.Pixel(5, 40), kBlue));
    EXPECT_TRUE(Looks(picture.Pixel(5, 20), kBlack));
}

TEST_P(FrameRendererTest, ASlantedEdgeIsSmoothedAndFlatColoursAreLeftAlone) {
    // Unlit, free of fog and white on black, the wall has no shades of its own, so a grey pixel
    // can only come from smoothing.
    LoadObjects(R"(
- {name: camera, position: [0, 0, -5], components: [{Camera: {background: Color, backgroundColor: [0, 0, 0]}}]}
- name: wall
  rotation: [0, 0, 20]
  components: [{MeshRenderer: {materials: [{lit: false, fog: 0}], mesh: {pieces: [{shape: Quad, size: [2, 9, 0]}]}}}])");
    Draw();
    int inBetween = 0;
    for (int y = 100; y < 220; y += 4) {
        EXPECT_TRUE(Looks(picture.Pixel(kSize.x / 2, y), kWhite)) << "row " << y;
        EXPECT_TRUE(Looks(picture.Pixel(5, y), kBlack)) << "row " << y;
        for (int x = 0; x < kSize.x; ++x) {
            // Red alone will do, as the picture holds nothing but greys.
            const float shade = picture.Pixel(x, y).r;
            inBetween += shade > 0.15f && shade < 0.85f;
        }
    }
    // Two edges cross each of the 30 rows. Hard steps leave no pixel grey; either way of smoothing leaves 40 or more.
    EXPECT_GT(inBetween, 20);
}

TEST(EdgeSmoothing, SmoothsASlantedEdgeAndLeavesTheRest) {
    constexpr Vec2i size{16, 8};
    std::vector<uint8_t> picture;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            // A pixel is lit when its centre lies above a slanted line, with no shades between. In
            // row 2 the centre is at 2.5: at x = 0 the line is at 2.35 and the pixel is lit, at x
            // = 1 it is at 2.65 and the pixel is dark.
            const bool lit = y + 0.5f > 0.3f * (x + 0.5f) + 2.2f;
            picture.insert(picture.end(),
                           {uint8_t(lit ? 230 : 20), uint8_t(lit ? 200 : 40), uint8_t(lit ? 60 : 90), 255});
        }
    // Every pixel that the two shader passes changed, as they left it on a software rasteriser.
    const std::map<std::pair<int, int>, Vec3> byShaders = {
        {{0, 1}, {28, 46, 89}},    {{0, 2}, {134, 127, 74}},  {{1, 2}, {102, 103, 78}},  {{2, 2}, {44, 59, 86}},
        {{3, 2}, {28, 46, 89}},    {{1, 3}, {222, 194, 61}},  {{2, 3}, {205, 181, 63}},  {{3, 3}, {148, 137, 72}},
        {{4, 3}, {102, 103, 78}},  {{5, 3}, {68, 77, 83}},    {{6, 3}, {33, 50, 88}},    {{7, 3}, {28, 46, 89}},
        {{4, 4}, {222, 194, 61}},  {{5, 4}, {217, 190, 62}},  {{6, 4}, {182, 163, 67}},  {{7, 4}, {148, 137, 72}},
        {{8, 4}, {102, 103, 78}},  {{9, 4}, {44, 59, 86}},    {{10, 4}, {28, 46, 89}},   {{8, 5}, {222, 194, 61}},
        {{9, 5}, {205, 181, 63}},  {{10, 5}, {148, 137, 72}}, {{11, 5}, {102, 103, 78}}, {{12, 5}, {44, 59, 86}},
        {{13, 5}, {28, 46, 89}},   {{11, 6}, {222, 194, 61}}, {{12, 6}, {205, 181, 63}}, {{13, 6}, {148, 137, 72}},
        {{14, 6}, {116, 113, 76}}, {{15, 6}, {100, 101, 79}}, {{14, 7}, {222, 194, 61}}, {{15, 7}, {217, 190, 62}},
    };
    // The result must not depend on how many workers share the job.
    for (const int workers : {0, 3}) {
        WorkPool pool(workers);
        std::vector<uint8_t> smoothed(picture.size());
        SmoothEdges(picture, smoothed, size, pool);
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) {
                const uint8_t* seen = &smoothed[4 * (y * size.x + x)];
                const uint8_t* was = &picture[4 * (y * size.x + x)];
                const auto shaders = byShaders.find({x, y});
                // Pixels that are not in the table must come out as they went in, so smoothing too
                // much fails as well as too little. The tolerance of 1.8 lets all three channels
                // be off by one, a distance of about 1.73.
                const Vec3 wanted = shaders != byShaders.end() ? shaders->second : Vec3(was[0], was[1], was[2]);
                // But for rounding.
                EXPECT_LE(glm::distance(Vec3(seen[0], seen[1], seen[2]), wanted), 1.8f) << x << ", " << y;
                EXPECT_EQ(seen[3], 255);
            }
    }
}

TEST(EdgeSmoothing, ReadsAtTheEdgesOfThePictureAsIfItsOuterPixelsWentOn) {
    // Slanted edges and stripes that reach every side, and a few lone pixels.
    const auto colourAt = [](int x, int y, int channel) {
        const bool lit = (3 * x + 7 * y) % 23 < 11 || (x * y) % 17 == 3;
        // The third channel is 110 either way, 210 - 100 or 30 + 80, so edges show in the first
        // two only.
        return uint8_t(lit ? 210 - 50 * channel : 30 + 40 * channel);
    };
    constexpr Vec2i size{40, 30};
    // Has to be wider than the smoothing looks along an edge, or the outer sides of the padded
    // picture would bear on the part that is compared.
    constexpr int kMargin = 12;
    constexpr Vec2i padded = size + 2 * kMargin;
    std::vector<uint8_t> picture, wider;
    for (int y = 0; y < padded.y; ++y)
        for (int x = 0; x < padded.x; ++x) {
            // Clamping repeats the nearest outer pixel all through the margin. At x = 3, y = 20 it
            // gives (0, 8) where the place less the margin is (-9, 8), so that pixel goes into the
            // wider picture alone.
            const Vec2i at = glm::clamp(Vec2i(x, y) - kMargin, Vec2i(0), size - 1);
            const bool inside = at == Vec2i(x, y) - kMargin;
            for (int channel = 0; channel < 4; ++channel) {
                wider.push_back(channel < 3 ? colourAt(at.x, at.y, channel) : 255);
                if (inside) picture.push_back(wider.back());
            }
        }
    WorkPool pool(0);
    std::vector<uint8_t> smoothed(picture.size()), smoothedWider(wider.size());
    SmoothEdges(picture, smoothed, size, pool);
    SmoothEdges(wider, smoothedWider, padded, pool);
    int changed = 0;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            for (int channel = 0; channel < 4; ++channel) {
                const size_t byte = 4 * (y * size.x + x) + channel;
                const size_t widerByte = 4 * ((y + kMargin) * padded.x + x + kMargin) + channel;
                // Compared exactly, since both pictures go through the same sums.
                ASSERT_EQ(smoothed[byte], smoothedWider[widerByte]) << x << ", " << y;
                changed += smoothed[byte] != picture[byte];
            }
    // Without this, a smoothing that did nothing would pass.
    EXPECT_GT(changed, 200);
}

TEST_P(FrameRendererTest, APictureThatStandsStillComesOutAsIfDrawnAnew) {
    WriteContent("paint", "{type: Material, color: [0.8, 0.8, 0.8]}");
    // Brings together what can be kept between pictures: a material shared by name, an arm skinned
    // to a bone, and a second camera that keeps the first one's picture and draws a layer of its
    // own over it.
    LoadObjects(R"(
- {name: camera, position: [0, 1, -6], components: [Camera]}
- {name: ball, components: [{MeshRenderer: {materials: [paint], mesh: {pieces: [{shape: Sphere, color: [1, 0, 0]}]}}}]}
- name: arm
  position: [-2, 0, 0]
  components: [{SkinnedMeshRenderer: {mesh: {pieces: [{shape: Box, size: 1, bone: Hand}]}}}]
  children: [{name: Hand, position: [0, 1, 0]}]
- {name: interface, components: [{Camera: {order: 1, main: false, background: Keep, layers: interface}}]}
- {name: badge, layer: interface, position: [0, 0, 3], components: [{MeshRenderer: {pieces: [{shape: Box, size: 0.5}]}}]})");
    Bitmap texture({1, 1}, PixelFormat::Rgba);
    DrawList dimmer;
    DrawQueue::Collecting().Subscribe(this, [&](DrawQueue& queue) { queue.AddOverlay(dimmer, 0); });
    // Each change is drawn twice, so that the second picture may come from what was kept of the first.
    const std::vector<std::function<void()>> changes = {
        [] {},
        [&] {
            dimmer.AddRect({.texture = texture}, {0, 0, 90, 90}, {.color = Color{1, 1, 1, 0.5f}});
        },
        [&] { texture.SetPixel(0, 0, kBlue); },
        [&] {
            dimmer.Clear();
            // The rectangle turns up elsewhere, so the place it left has to be drawn again as
            // well.
            dimmer.AddRect({.texture = texture}, {60, 100, 90, 90}, {.color = Color{1, 1, 1, 0.5f}});
        },
        [&] {
            At("badge").SetPosition({0.5f, 0, 3});
        },
        [&] {
            At("badge").SetPosition({-0.5f, 0, 3});
        },
        [&] {
            // Moves the bone alone. The arm's own object stands still, yet its box must follow the
            // hand.
            At("arm/Hand").SetLocalPosition({0, 2, 0});
        },
        [&] { Assets::Load<Material>("paint").SetMainColor(kBlue); },
        [&] {
            At("ball").SetPosition({1, 0, 0});
        },
        [&] {
            At("camera").SetPosition({0, 1, -7});
        },
    };
    for (size_t index = 0; index < changes.size(); ++index) {
        changes[index]();
        // The first round shows the change itself, the later ones a picture in which nothing has
        // changed since.
        for (int repeat = 0; repeat < 3; ++repeat) {
            Draw();
            // Has nothing kept from earlier and so must draw everything. Byte for byte equality
            // leaves no room for even a faint trace of an older picture.
            FrameRenderer fresh{GetParam()};
            fresh.Draw(kSize);
            EXPECT_TRUE(std::ranges::equal(picture.Bytes(), fresh.ReadPixels().Bytes()))
                << "change " << index << " repeat " << repeat;
        }
    }
}

TEST_P(FrameRendererTest, BehindADimmingTheWorldIsDrawnAgainOnlyWhenDueAndTheFrontInEveryPicture) {
    // A multisampled target keeps no copies, so nothing is held behind a dimming there.
    if (GetParam() == AntiAliasing::Samples) GTEST_SKIP();
    LoadObjects(R"(
- {name: camera, position: [0, 0, -6], components: [{Camera: {background: Color, backgroundColor: [0, 0, 1]}}]}
- {name: ball, components: [{MeshRenderer: {materials: [{lit: false}], mesh: {pieces: [{shape: Sphere, color: [1, 0, 0]}]}}}]})");
    DrawList menu;
    // The subscriber holds this and the variables below by reference, so setting one changes what
    // the next Draw collects.
    float dimming = 0.8f;
    Color badge = kRed;
    Rect badgeAt{0, 0, 20, 20};
    // Pieces behind the dimming in its own list, as a menu's confetti beneath another menu.
    int confetti = 2;
    // And in front of it, drawn before the badge, as confetti over a menu: each piece at its own colour.
    std::vector<Color> falling;
    bool secondMenu = false;
    DrawQueue::Collecting().Subscribe(this, [&](DrawQueue& queue) {
        // Built anew at each collecting, so that the fresh renderer in drawnAnew gets the same
        // list as the one under test.
        menu.Clear();
        for (int piece = 0; piece < confetti; ++piece) menu.AddRect({}, {piece * 10.0f, 150, 5, 5}, {.color = kWhite});
        menu.AddRect({}, Rect::FromMinMax({}, kSize), {.color = Color{0, 0, 0, dimming}});
        if (secondMenu) menu.AddRect({}, Rect::FromMinMax({}, kSize), {.color = Color{0, 0, 0, 0.8f}});
        // Faint veils over a corner that lie over one another, as a panel's contents do, so that laying the front
        // from its layer pays, over that corner and the squares round the other pieces only.
        for (int veil = 0; veil < 4; ++veil) menu.AddRect({}, {0, 0, 100, 170}, {.color = Color{0, 0, 0, 0.01f}});
        // The place follows from the index: when the middle one of three goes, the last moves from
        // x = 34 to 22.
        for (size_t piece = 0; piece < falling.size(); ++piece)
            menu.AddRect({}, {10.0f + 12 * static_cast<float>(piece), 200, 8, 8}, {.color = falling[piece]});
        menu.AddRect({.style = DrawStyle::RoundedRect}, badgeAt, {.color = badge, .edge = 6});
        menu.AddRect({.style = DrawStyle::RoundedRect}, {100, 100, 30, 30}, {.color = kWhite, .edge = 6});
        menu.AddRect({}, {140, 10, 20, 20}, {.color = Color{1, 1, 1, 0.5f}});
        menu.AddRect({.additive = true}, {140, 40, 20, 20}, {.color = Color{0.3f, 0, 0}});
        queue.AddOverlay(menu, 0);
    });
    // The ball is red on blue. A black veil darkens both alike, so comparing the channels works
    // with and without dimming.
    const auto ballSeen = [&] { return SeenAt({0, 0, 0}).r > SeenAt({0, 0, 0}).b; };
    // A front laid from its layer comes out as drawn straight onto the picture but for rounding.
    const auto drawnAnew = [&] {
        FrameRenderer fresh{GetParam()};
        fresh.Draw(kSize);
        return std::ranges::equal(picture.Bytes(), fresh.ReadPixels().Bytes(),
                                  [](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) <= 3; });
    };
    Draw();
    ASSERT_TRUE(ballSeen());
    // What lies in front blends over the dimmed world, covering or adding, whether drawn onto it or laid over it.
    const auto frontBlends = [&] {
        // The veil of 0.8 leaves 0.2 of the blue. Half white over that gives 0.5, 0.5 and 0.5 +
        // 0.1 = 0.6; adding light gives 0.3, 0 and 0.2. Both pixels lie right of the faint veils,
        // which end at x = 100.
        return Looks(picture.Pixel(150, 20), Color{0.5f, 0.5f, 0.6f}) &&
               Looks(picture.Pixel(150, 50), Color{0.3f, 0, 0.2f});
    };
    EXPECT_TRUE(frontBlends());

    // In front only the badge changes, and where it was and is drawn again comes out as if all were.
    for (const Rect spot : {Rect{0, 0, 20, 20}, Rect{30.5f, 40, 20, 20}, Rect{170, 300, 30, 30}}) {
        // The colour changes along with the place, so a badge left over from the last round cannot
        // pass for the new one.
        badge = badge == kRed ? kBlue : kRed;
        badgeAt = spot;
        Draw();
        EXPECT_TRUE(drawnAnew()) << spot.x;
    }
    // Pieces in front that come and go, from the middle or the end, while those after them stand.
    const std::vector<std::vector<Color>> fallings = {
        {kRed, kBlue, kWhite}, {kRed, kWhite}, {kRed, kWhite, kBlue, kRed}, {kWhite, kBlue, kRed}, {}};
    for (size_t index = 0; index < fallings.size(); ++index) {
        falling = fallings[index];
        Draw();
        EXPECT_TRUE(drawnAnew()) << "confetti " << index;
    }
    // The ball leaves the middle and a piece of confetti behind the veil goes, but no engine time
    // passes before the next Draw, so the world behind is not yet due.
    At("ball").SetPosition({0, 5, 0});
    badgeAt = {0, 0, 20, 20};
    confetti = 1;
    Draw();
    EXPECT_TRUE(ballSeen()) << "behind the dimming, the ball stands as it was";
    EXPECT_TRUE(Looks(picture.Pixel(10, 10), badge)) << "in front, the badge is drawn anew";

    // Long enough for the world to be due again, so the ball's move shows at last.
    RunSeconds(0.2f);
    Draw();
    EXPECT_FALSE(ballSeen());
    EXPECT_TRUE(drawnAnew());
    EXPECT_TRUE(frontBlends()) << "laid over the world drawn again";

    // A lighter veil shows too much of the world to let it stand.
    dimming = 0.5f;
    // Back in the middle, and to be seen at once: no time is run here, so waiting until due would
    // fail.
    At("ball").SetPosition({0, 0, 0});
    Draw();
    EXPECT_TRUE(ballSeen());
    EXPECT_TRUE(drawnAnew());

    // A menu that opens over another puts the first behind its own dimming at once, in the same list or another.
    dimming = 0.8f;
    // Lets a picture with a single dimming be kept first, so that the second menu opens over kept
    // work.
    Draw();
    secondMenu = true;
    Draw();
    EXPECT_TRUE(drawnAnew());
    DrawList second;
    second.AddRect({}, Rect::FromMinMax({}, kSize), {.color = Color{0, 0, 0, 0.8f}});
    // A further subscriber adds its list above the first, so the dimming now lies in another
    // overlay.
    DrawQueue::Collecting().Subscribe(this, [&](DrawQueue& queue) { queue.AddOverlay(second, 1); });
    Draw();
    EXPECT_TRUE(drawnAnew());
}

TEST_P(FrameRendererTest, AnIconIsItsTemplateFittedOverItsLayers) {
    // The template stands at x = 40 and its only shape hangs on a bone 7 up, so an icon framed
    // round the origin or the template's own position would miss it.
    WriteContent("toy", R"(
position: [40, 0, 0]
components: [{SkinnedMeshRenderer: {materials: [{lit: false}], mesh: {pieces: [{shape: Sphere, bone: Head, color: [1, 0, 0]}]}}}]
children: [{name: Head, position: [0, 7, 0]}])");
    // Filling 0.75 of 64 pixels makes the ball 48 high, from row 8 to row 56. The layer is centred
    // on the lower edge and half the height tall, so it colours rows 0 to 16.
    WriteContent("icon", R"(
type: Texture
size: 64
layers: [{shape: Rect, at: [0.5, 0], size: [2, 0.5], color: [0, 0, 1]}]
icon: {model: toy, fill: 0.75})");
    const Bitmap& icon = Assets::Load<Texture>("icon").Pixels();
    Draw();
    EXPECT_TRUE(Looks(icon.Pixel(32, 53), kRed));
    // Ball and layer both cover this row, and the ball lies on top.
    EXPECT_TRUE(Looks(icon.Pixel(32, 10), kRed));
    EXPECT_TRUE(Looks(icon.Pixel(32, 5), kBlue));
    // Above the ball and the layer the icon stays see-through.
    EXPECT_EQ(icon.Pixel(32, 58).a, 0);
}

TEST_P(FrameRendererTest, AfterALoadLivingTexturesArePaintedAheadButIconsWaitUntilSeen) {
    WriteContent("spark", R"(
type: Material
lit: false
blend: Alpha
texture: {size: 32, layers: [{shape: Rect, color: [1, 0, 0]}]})");
    WriteContent("mark", "{type: Texture, size: 48, layers: [{shape: Circle, color: [0, 0, 1]}]}");
    WriteContent("toy", "components: [{MeshRenderer: {pieces: [{shape: Sphere}]}}]");
    WriteContent("icon", "{type: Texture, size: 16, icon: {model: toy}}");
    const Texture& ofMaterial = *Assets::Load<Material>("spark").Look().texture;
    const Texture& alone = Assets::Load<Texture>("mark");
    const Texture& icon = Assets::Load<Texture>("icon");
    // Two assets given up before the draw. Painting ahead is for living ones and has to get past
    // these.
    Destroy(CreateAsset<Material>());
    Destroy(CreateAsset<Texture>());
    // Nothing in the scene uses the textures, so what the next Draw paints is painted ahead of
    // need.
    LoadObjects("- {name: camera, position: [0, 0, -5], components: [Camera]}");
    // Loading alone paints nothing; that is left to the first Draw.
    EXPECT_FALSE(ofMaterial.IsPainted());
    EXPECT_FALSE(alone.IsPainted());
    Draw();
    EXPECT_TRUE(ofMaterial.IsPainted());
    EXPECT_TRUE(alone.IsPainted());
    EXPECT_FALSE(icon.IsPainted());
}

}  // namespace
}  // namespace engine

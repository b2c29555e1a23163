#pragma once

#include "engine/base/math/rect.h"

namespace engine {

/// What the window, or whatever stands in for it, tells the engine about the screen. Lengths are pixels.
struct ScreenMetrics {
    Vec2i size{540, 960};
    /// Pixels to the inch. At 160 a density-independent point is one pixel; the default is a phone's 360 points across.
    float dpi = 240;
    /// What notches and system bars take from each edge.
    struct Insets {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;

        bool operator==(const Insets&) const = default;
    } insets;

    /// A screen of that size with a phone's proportions: at least 360 points across and 640 high.
    static ScreenMetrics PhoneLike(Vec2i size);

    bool operator==(const ScreenMetrics&) const = default;
};

/// The screen that the game is shown on. Positions are pixels from the bottom left. It may change between any two
/// frames, and is never smaller than one pixel.
class Screen {
public:
    static int Width() { return Metrics().size.x; }
    static int Height() { return Metrics().size.y; }
    static Vec2 Size() { return Metrics().size; }
    static float Dpi() { return Metrics().dpi; }
    static float PixelsPerPoint() { return Dpi() / kPointsPerInch; }
    /// The part of the screen that nothing of the device covers.
    static Rect SafeArea();

    static const ScreenMetrics& Metrics();
    static void SetMetrics(const ScreenMetrics& metrics);

    /// Frames a second that the window's loop aims for; 60 at first. Zero or less leaves it to the display.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static constexpr float kPointsPerInch = 160;
};

}  // namespace engine

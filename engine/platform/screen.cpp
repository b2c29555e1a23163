/*
 * Holds the screen's metrics and target frame rate for the run, and derives the safe area from
 * them.
 */
#include "engine/platform/screen.h"

#include "engine/base/run_scoped.h"

namespace engine {
namespace {

struct ScreenState {
    ScreenMetrics metrics;
    int targetFrameRate = 60;
};

RunScoped<ScreenState> sScreen;

}  // namespace

ScreenMetrics ScreenMetrics::PhoneLike(Vec2i size) {
    const Vec2 pixelsPerPoint = Vec2(glm::max(size, 1)) / Vec2(360, 640);
    // The tighter side sets the density: 540x960 gives 1.5 both ways and 240 dpi, and 1080x960
    // gives 3 and 1.5, so 240 again.
    return {.size = size, .dpi = std::min(pixelsPerPoint.x, pixelsPerPoint.y) * Screen::kPointsPerInch};
}

Rect Screen::SafeArea() {
    const ScreenMetrics::Insets& insets = Metrics().insets;
    const Rect inner = Rect::FromMinMax({insets.left, insets.bottom}, Size() - Vec2(insets.right, insets.top));
    // Clipped to the screen, so negative insets cannot push the area past its edges.
    return Rect::FromMinMax({}, Size()).Intersection(inner);
}

const ScreenMetrics& Screen::Metrics() {
    return sScreen->metrics;
}

void Screen::SetMetrics(const ScreenMetrics& metrics) {
    sScreen->metrics = metrics;
    sScreen->metrics.size = glm::max(metrics.size, 1);
}

int Screen::TargetFrameRate() {
    return sScreen->targetFrameRate;
}

void Screen::SetTargetFrameRate(int framesPerSecond) {
    sScreen->targetFrameRate = framesPerSecond;
}

}  // namespace engine

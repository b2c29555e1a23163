#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/math/vector.h"

namespace engine {

/// How finely curves are cut into straight steps. The counts grow with the root of the radius, which keeps the
/// error that the eye sees about even.
struct Tessellation {
    /// Steps round a whole circle.
    int Sides(float radius) const;
    /// Steps along an arc; at least one.
    int Steps(float radius, float radians) const;

    float detail = 1;
};

struct ContourPoint {
    /// Where the point goes when the whole contour is moved inwards by `distance`.
    Vec2 Inset(float distance) const {
        return position - normal * std::min(distance, reach) - mitre * std::max(distance - reach, 0.0f);
    }

    Vec2 position;
    /// To the right of the direction of travel: outwards for a contour that runs anticlockwise.
    Vec2 normal;
    /// How far the point can move against its normal before its corner has become sharp.
    float reach = kInfinity;
    /// How that sharp corner moves when both its edges move outwards by one.
    Vec2 mitre;
};

/// A flat line with normals. A sharp corner is two points in one place.
using Contour = std::vector<ContourPoint>;

enum class LineEnds { Open, Closed };

/// The line through `corners`, each rounded by `radius` or as much as its edges allow. With no radius, shallow
/// corners are shaded as a smooth curve and the others stay sharp.
Contour RoundedContour(std::span<const Vec2> corners, LineEnds ends, float radius, const Tessellation& tessellation);

/// Adds `steps` + 1 points of a circle, anticlockwise. Angles are radians from the x axis.
void AppendArc(Contour& contour, Vec2 center, float radius, float from, float to, int steps);

/// Cuts every edge so that none spans more than `height` in y.
Contour SplitByHeight(const Contour& contour, float height);

/// Positive when the polygon runs anticlockwise.
float SignedArea(std::span<const Vec2> polygon);

/// Triangles that fill a simple anticlockwise polygon, as indices into it.
std::vector<std::array<uint32_t, 3>> Triangulate(std::span<const Vec2> polygon);

}  // namespace engine

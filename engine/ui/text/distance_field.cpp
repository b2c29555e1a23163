/*
 * Turns oversampled glyph coverage into a smaller field of signed distances. MakeDistanceField
 * lays out the field with its margin, then SignedDistances seeds two grids at the oversampled
 * resolution, one for the distance to ink and one for the distance to paper. SquaredDistances
 * spreads the seeds, which must happen before any block is averaged. The difference of the two
 * roots is the signed distance, and it is scaled to bytes only at the end.
 */
#include "engine/ui/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Marks a pixel with no seed, and also serves as the left end of the first parabola's range.
constexpr float kFar = 1e9f;

/// Squared distances to the nearest seed, exact and in linear time: along each line, every pixel is the vertex of a
/// parabola, and the result is the lower envelope of them all.
class SquaredDistances {
public:
    explicit SquaredDistances(Vec2i size, float initial) : _size(size), _values(size.x * size.y, initial) {}

    float& At(Vec2i pixel) { return _values[pixel.y * _size.x + pixel.x]; }

    // The first pass finds the nearest seed within each column, the second combines the columns. A
    // seed of 0 at (0, 0) gives 9 at (0, 3), then 16 + 9 = 25 at (4, 3), which is a distance of 5.
    void Propagate() {
        for (int x = 0; x < _size.x; ++x) PropagateLine(&_values[x], _size.x, _size.y);
        for (int y = 0; y < _size.y; ++y) PropagateLine(&_values[y * _size.x], 1, _size.x);
    }

private:
    struct Parabola {
        float vertex;
        float height;
        /// Where it becomes the lowest.
        float from;
    };

    // Vertices must arrive in increasing order, or the division fails. Parabolas at 0 with height
    // 0 and at 4 with height 8 cross at (8 / 4 + 4 + 0) / 2 = 3, where both are 9.
    void AddToEnvelope(float vertex, float height) {
        float from = -kFar;
        while (!_envelope.empty()) {
            const Parabola& last = _envelope.back();
            from = ((height - last.height) / (vertex - last.vertex) + vertex + last.vertex) * 0.5f;
            if (from > last.from) break;
            // The new parabola is lower before this one's range even begins, so this one is never
            // the lowest.
            _envelope.pop_back();
        }
        _envelope.push_back({vertex, height, from});
    }

    void PropagateLine(float* line, int stride, int count) {
        _envelope.clear();
        for (int i = 0; i < count; ++i) {
            if (line[i * stride] < kFar) AddToEnvelope(static_cast<float>(i), line[i * stride]);
        }
        // A column without seeds stays far, and the pass along the rows can still fill it.
        if (_envelope.empty()) return;
        size_t lowest = 0;
        for (int i = 0; i < count; ++i) {
            const float position = static_cast<float>(i);
            while (lowest + 1 < _envelope.size() && _envelope[lowest + 1].from < position) ++lowest;
            const float offset = position - _envelope[lowest].vertex;
            // Overwriting the line in place is fine, because the envelope holds copies of the
            // heights.
            line[i * stride] = offset * offset + _envelope[lowest].height;
        }
    }

    Vec2i _size;
    std::vector<float> _values;
    std::vector<Parabola> _envelope;
};

/// Distances from an outline in pixels, positive inside.
class SignedDistances {
public:
    // Everything starts as paper, so the margin around the coverage needs no seeding.
    SignedDistances(const GlyphBitmap& coverage, Vec2i size, Vec2i corner) : _toInk(size, kFar), _toPaper(size, 0) {
        for (int y = 0; y < coverage.size.y; ++y) {
            for (int x = 0; x < coverage.size.x; ++x) {
                Seed(corner + Vec2i(x, y), coverage.pixels[y * coverage.size.x + x]);
            }
        }
        _toInk.Propagate();
        _toPaper.Propagate();
    }

    float AverageOfBlock(Vec2i corner, int side) {
        float sum = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const Vec2i pixel = corner + Vec2i(x, y);
                sum += std::sqrt(_toPaper.At(pixel)) - std::sqrt(_toInk.At(pixel));
            }
        }
        return sum / static_cast<float>(side * side);
    }

private:
    /// A partly covered pixel tells how far its centre is from the outline.
    void Seed(Vec2i pixel, uint8_t covered) {
        if (covered == 0) return;
        const float depth = covered / 255.0f - 0.5f;
        // Coverage of 204 has a depth of 0.3, so it is 0 from ink and 0.09 from paper, which comes
        // out as 0.3 inside. Coverage of 51 gives -0.3.
        _toInk.At(pixel) = depth < 0 ? depth * depth : 0;
        _toPaper.At(pixel) = covered == 255 ? kFar : depth > 0 ? depth * depth : 0;
    }

    SquaredDistances _toInk;
    SquaredDistances _toPaper;
};

}  // namespace

GlyphBitmap MakeDistanceField(const GlyphBitmap& coverage, int oversampling, int spread) {
    if (coverage.pixels.empty()) return {};
    const float step = static_cast<float>(oversampling);
    GlyphBitmap field;
    // Rounding outwards keeps the whole glyph inside, also for negative origins. With oversampling
    // 2 and spread 12, coverage from -3 to 7 gives a field from -14 to 16, and the coverage starts
    // at sample 25.
    field.origin = Vec2i(glm::floor(Vec2(coverage.origin) / step)) - spread;
    field.size = Vec2i(glm::ceil(Vec2(coverage.origin + coverage.size) / step)) + spread - field.origin;

    SignedDistances distances(coverage, field.size * oversampling, coverage.origin - field.origin * oversampling);
    // Distances are in oversampled pixels. With the same numbers, 24 of them make up the 0.5
    // between the outline and either end of the range.
    const float perPixel = 0.5f / (step * static_cast<float>(spread));
    field.pixels.reserve(field.size.x * field.size.y);
    for (int y = 0; y < field.size.y; ++y) {
        for (int x = 0; x < field.size.x; ++x) {
            const float distance = distances.AverageOfBlock(Vec2i(x, y) * oversampling, oversampling);
            field.pixels.push_back(ToInt<uint8_t>(Clamp01(0.5f + distance * perPixel) * 255 + 0.5f));
        }
    }
    return field;
}

}  // namespace engine

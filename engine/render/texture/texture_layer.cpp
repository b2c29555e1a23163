/*
 * Paints a stack of layers into a bitmap, pixel by pixel on the CPU. `PaintLayers` makes one
 * `Brush` per layer, which works out once what holds for the whole bitmap, then asks each brush
 * for its paint at a pixel's centre and lays it over, or takes it out of, what the layers before
 * left. Coverage comes from a signed distance to the shape's edge, negative inside, in shares of a
 * tile's height; noise scales the alpha directly instead.
 */
#include "engine/render/texture/texture_layer.h"

#include "engine/base/math/rotation.h"
#include "engine/types/describe.h"

namespace engine {
namespace {

// Negative inside a rounded rectangle about the origin. With `half` (2, 1) and no radius, the
// point (3, 0) gives 1 and the centre gives -1. The radius is capped at the shorter half side.
float RectDistance(Vec2 point, Vec2 half, float radius) {
    radius = std::min({radius, half.x, half.y});
    const Vec2 beyond = glm::abs(point) - half + radius;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

/// Negative inside a closed line. `points` are in the same space as `point` once they are multiplied by `scale`.
float LineDistance(Vec2 point, std::span<const Vec2> points, Vec2 scale, bool closed) {
    float nearest = kInfinity;
    bool inside = false;
    for (size_t i = closed ? 0 : 1; i < points.size(); ++i) {
        const Vec2 a = points[(i + points.size() - 1) % points.size()] * scale;
        const Vec2 edge = points[i] * scale - a;
        const Vec2 from = point - a;
        // The floor keeps two equal points in a row from dividing zero by zero; the segment then
        // counts as one point.
        const float along = Clamp01(glm::dot(from, edge) / std::max(LengthSquared(edge), 1e-12f));
        nearest = std::min(nearest, glm::length(from - edge * along));
        // Each edge crossed by a ray from the point towards +x flips `inside`. The first test
        // fails for a level edge, so the division never meets a zero `edge.y`.
        if ((from.y < 0) != (from.y < edge.y) && from.x < edge.x * from.y / edge.y) inside = !inside;
    }
    return closed && inside ? -nearest : nearest;
}

/// The distance from `t` to the nearest stripe's edge, where stripes of width `share` start at whole numbers.
float StripeDistance(float t, float share) {
    // With a share of 0.5, `t` = 0.25 gives -0.25, mid-stripe, and `t` = 0.75 gives 0.25, mid-gap.
    return std::abs(Repeat(t - share / 2 + 0.5f, 1) - 0.5f) - share / 2;
}

/// Smooth blotches within 0..1 that tile.
float Noise(Vec2 uv, Vec2 count) {
    const Vec2 cell = glm::floor(uv * count);
    const Vec2 t = glm::smoothstep(0.0f, 1.0f, uv * count - cell);
    const auto corner = [&](float x, float y) {
        // Corners wrap at `count`, so with whole counts the last cell shares its far corners with
        // the first, and the noise tiles.
        uint32_t hash = ToInt<uint32_t>(Repeat(cell.x + x, count.x)) * 0x9E3779B1u +
                        ToInt<uint32_t>(Repeat(cell.y + y, count.y)) * 0x85EBCA77u + 1;
        hash = (hash ^ (hash >> 15)) * 0x2C1B3C6Du;
        hash = (hash ^ (hash >> 12)) * 0x297A2D39u;
        return static_cast<float>(hash >> 8) / (1 << 24);
    };
    return Lerp(Lerp(corner(0, 0), corner(1, 0), t.x), Lerp(corner(0, 1), corner(1, 1), t.x), t.y);
}

/// Works out one layer's paint for any point of one bitmap.
class Brush {
public:
    Brush(const TextureLayer& layer, Vec2 pixels)
        : _layer(layer), _unturn(glm::mat3_cast(AngleAxis(-layer.turn, kForward))) {
        const bool pattern = layer.shape == LayerShape::Stripes || layer.shape == LayerShape::Checker ||
                             layer.shape == LayerShape::Noise;
        // Patterns apply `count` themselves, so they stay one tile. One tile on a 200 by 100
        // bitmap has the aspect (2, 1) and a `_pixel` of 0.01.
        _tiles = pattern ? Vec2(1) : glm::max(layer.count, 1.0f);
        const Vec2 tilePixels = pixels / _tiles;
        _aspect = {tilePixels.x / tilePixels.y, 1};
        _pixel = 1 / tilePixels.y;
    }

    Color PaintAt(Vec2 uv) const {
        uv = glm::fract(uv * _tiles);
        const Vec2 local = _unturn * ((uv - _layer.at) * _aspect);
        const Color color = _layer.color * Fade(local / glm::max(_layer.size * _aspect, 1e-6f));
        if (_layer.shape == LayerShape::Noise) return color.WithAlpha(color.a * Noise(uv, _layer.count));
        const float distance = Distance(uv, local);
        // Smooths the edge over 0.7 of a pixel either way, so a point right on a hard edge gets
        // half the alpha. `soft` lengthens only the inner side.
        return color.WithAlpha(color.a * glm::smoothstep(-_pixel * 0.7f, _pixel * 0.7f + _layer.soft, -distance));
    }

private:
    /// `point` runs from -0.5 to 0.5 over the layer.
    Color Fade(Vec2 point) const {
        const auto& colors = _layer.colors;
        if (colors.empty()) return kWhite;
        const float t = _layer.fade == LayerFade::Outward ? glm::length(point) * 2
                                                          : (_layer.fade == LayerFade::Up ? point.y : point.x) + 0.5f;
        // With three colours, 0.75 of the way gives position 1.5: halfway between the second and
        // third. At the very end `index` is already the last, so its neighbour is capped to it.
        const float position = Clamp01(t) * static_cast<float>(colors.size() - 1);
        const auto index = ToInt<size_t>(position);
        return Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)],
                    position - static_cast<float>(index));
    }

    float Distance(Vec2 uv, Vec2 local) const {
        const Vec2 half = glm::max(_layer.size * _aspect / 2.0f, 1e-6f);
        // Periods per unit of distance. Four across a tile of aspect 2 make 2, and dividing by
        // this turns a distance in periods into one in tile heights.
        const Vec2 periods = _layer.count / _aspect;
        // `local` is measured from `at`; adding that back gives the space in which `points` are
        // written, still turned about `at`.
        const Vec2 point = local + _layer.at * _aspect;
        switch (_layer.shape) {
            case LayerShape::Rect: return Stroked(RectDistance(local, half, _layer.round));
            case LayerShape::Circle: return Stroked((glm::length(local / half) - 1) * std::min(half.x, half.y));
            case LayerShape::Polygon: return Stroked(LineDistance(point, _layer.points, _aspect, true));
            case LayerShape::Line:
                return LineDistance(point, _layer.points, _aspect, false) - _layer.width.value_or(0.05f) / 2;
            case LayerShape::Stripes:
                return StripeDistance(glm::dot(uv, _layer.count), _layer.width.value_or(0.5f)) /
                       std::max(glm::length(periods), 1e-6f);
            case LayerShape::Checker: {
                const Vec2 cell = uv * _layer.count;
                const Vec2 to =
                    Vec2(StripeDistance(cell.x, 0.5f), StripeDistance(cell.y, 0.5f)) / glm::max(periods, 1e-6f);
                // Painted where the signs differ: the cell position (0.25, 0.75) lies in a stripe
                // one way and a gap the other, while (0.25, 0.25) stays clear.
                return std::min(std::abs(to.x), std::abs(to.y)) * Sign(to.x * to.y);
            }
            default: return -kInfinity;
        }
    }

    /// The stroke lies inside the shape.
    float Stroked(float distance) const {
        // A width of 0.1 gives 0 at distances 0 and -0.1 and -0.05 midway, so only that inner band
        // is painted.
        return _layer.width ? std::abs(distance + *_layer.width / 2) - *_layer.width / 2 : distance;
    }

    const TextureLayer& _layer;
    glm::mat2 _unturn;
    Vec2 _tiles;
    Vec2 _aspect;
    float _pixel;
};

/// Where both are clear the paint's colour is kept, so that filtering pulls no dark fringe into edges.
Color Over(const Color& paint, const Color& below) {
    const float alpha = paint.a + below.a * (1 - paint.a);
    // Colours are not premultiplied, so the mix is weighted by the paint's share of the joint
    // alpha: 0.5 over 0.5 gives alpha 0.75 and a weight of 2/3.
    return Lerp(below, paint, alpha > 0 ? paint.a / alpha : 1).WithAlpha(alpha);
}

}  // namespace

void TextureLayer::Describe(TypeBuilder<TextureLayer>& type) {
    type.Field("shape", &TextureLayer::shape);
    type.Field("at", &TextureLayer::at);
    type.Field("size", &TextureLayer::size);
    type.Field("turn", &TextureLayer::turn);
    type.Field("points", &TextureLayer::points);
    type.Field("round", &TextureLayer::round);
    type.Field("width", &TextureLayer::width);
    type.Field("soft", &TextureLayer::soft);
    type.Field("count", &TextureLayer::count);
    type.Field("color", &TextureLayer::color);
    type.Field("colors", &TextureLayer::colors);
    type.Field("fade", &TextureLayer::fade);
    type.Field("erase", &TextureLayer::erase);
}

void PaintLayers(Bitmap& bitmap, std::span<const TextureLayer> layers) {
    const Vec2 pixels = bitmap.Size();
    std::vector<Brush> brushes;
    for (const TextureLayer& layer : layers) brushes.emplace_back(layer, pixels);
    for (int y = 0; y < bitmap.Size().y; ++y) {
        for (int x = 0; x < bitmap.Size().x; ++x) {
            Color color = kWhite.WithAlpha(0);
            for (size_t i = 0; i < layers.size(); ++i) {
                const Color paint = brushes[i].PaintAt((Vec2(x, y) + 0.5f) / pixels);
                color = layers[i].erase ? color.WithAlpha(color.a * (1 - paint.a)) : Over(paint, color);
            }
            bitmap.SetPixel(x, y, color);
        }
    }
}

}  // namespace engine

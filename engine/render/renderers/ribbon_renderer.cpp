/*
 * Builds a strip with two vertices for each point that a subclass gives in world space.
 * CurrentShape measures the whole length first and then walks the points, and the share of the
 * length covered so far picks the width and the colour. The strip can turn towards the viewer, so
 * it is rebuilt for each call.
 */
#include "engine/render/renderers/ribbon_renderer.h"

#include "engine/render/view/view.h"
#include "engine/scene/scene_object.h"

namespace engine {

void RibbonRenderer::Describe(TypeBuilder<RibbonRenderer>& type) {
    type.Base<Renderer>();
    type.Field("width", &RibbonRenderer::_width);
    type.Field("widthCurve", &RibbonRenderer::_widthCurve);
    type.Field("colors", &RibbonRenderer::_colors);
    type.Field("alignment", &RibbonRenderer::_alignment);
    type.Field("textureMode", &RibbonRenderer::_textureMode);
}

float RibbonRenderer::Length() const {
    float length = 0;
    for (size_t i = 1; i < PointCount(); ++i) length += glm::distance(WorldPoint(i - 1), WorldPoint(i));
    return length;
}

Bounds RibbonRenderer::WorldBounds() const {
    Bounds bounds{PointCount() > 0 ? WorldPoint(0) : Node().Position(), {}};
    for (size_t i = 1; i < PointCount(); ++i) bounds.Encapsulate(WorldPoint(i));
    // Starting at 1 covers a ribbon without width keys. The size grows by one full width, half of
    // it on either side.
    float widest = 1;
    for (const Curve::Key& key : _widthCurve.Keys()) widest = std::max(widest, key.value);
    bounds.size += std::abs(_width) * widest;
    return bounds;
}

PlacedMesh RibbonRenderer::CurrentShape(const View& view, MeshData& scratch) const {
    const float length = Length();
    // No points, a single point or points all in one place leave nothing to draw. Returning here
    // also protects the division by length and the PointCount() - 1 below. The negated test
    // catches NaN too.
    if (!(length > 0)) return {};
    scratch.Clear();
    float along = 0;
    for (uint32_t i = 0, last = static_cast<uint32_t>(PointCount()) - 1; i <= last; ++i) {
        const Vec3 point = WorldPoint(i);
        const Vec3 previous = WorldPoint(i > 0 ? i - 1 : 0);
        along += glm::distance(previous, point);
        const Vec3 facing =
            Normalized(_alignment == LineAlignment::View ? view.TowardsViewer(point) : Node().Forward());
        // The direction runs from the previous point to the next one, which smooths the corners.
        // At either end the point itself stands in for the missing neighbour.
        const Vec3 side = Normalized(glm::cross(facing, WorldPoint(std::min(i + 1, last)) - previous));
        const float share = along / length;
        const float u = _textureMode == LineTextureMode::Stretch ? share
                        : _textureMode == LineTextureMode::Tile  ? along
                                                                 : static_cast<float>(i);
        for (const float v : {0.0f, 1.0f}) {
            const Vec3 outward = side * (1 - 2 * v);
            // The normals lean outwards at both edges, so shading varies across the flat strip.
            scratch.vertices.push_back(
                {point + outward * (WidthAt(share) / 2), outward + facing * 0.6f, {u, v}, _colors.Evaluate(share)});
        }
        const uint32_t n = 2 * i;
        // For i = 1, n is 2, and the quad becomes the triangles 0, 1, 2 and 1, 3, 2.
        if (i > 0) scratch.Slot(0).insert(scratch.Slot(0).end(), {n - 2, n - 1, n, n - 1, n + 1, n});
    }
    return {.mesh = &scratch, .twoSided = true};
}

}  // namespace engine

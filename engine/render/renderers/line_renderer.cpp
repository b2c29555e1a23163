/*
 * Feeds the shared ribbon code from a stored list of positions, either as they stand or converted
 * from the object's local space.
 */
#include "engine/render/renderers/line_renderer.h"

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

const RegisterTypes<LineRenderer> kTypes;

}  // namespace

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
    type.Base<RibbonRenderer>();
    type.Field("positions", &LineRenderer::_positions);
    type.Field("worldSpace", &LineRenderer::_worldSpace);
}

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) throw RangeFailure("A line cannot have {} positions", count);
    // Shrinking drops positions from the end, and the rest keep their values.
    _positions.resize(count);
}

Vec3 LineRenderer::WorldPoint(size_t index) const {
    return _worldSpace ? _positions[index] : Node().PointToWorld(_positions[index]);
}

}  // namespace engine

/*
 * Stores the control points and sampling limits of a path and builds a vertex path from them on
 * request. Nothing is cached, so each Sample uses the current points and the node's current
 * transform.
 */
#include "engine/scene/path_component.h"

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

const RegisterTypes<PathComponent> kTypes;

}  // namespace

void PathComponent::Describe(TypeBuilder<PathComponent>& type) {
    type.Field("_points", &PathComponent::_points);
    type.Field("_closed", &PathComponent::_closed);
    type.Field("_maxAngleError", &PathComponent::_maxAngleError);
    type.Field("_minVertexDistance", &PathComponent::_minVertexDistance);
}

void PathComponent::SetPoints(std::vector<Vec3> points, bool closed) {
    _points = std::move(points);
    _closed = closed;
}

VertexPath PathComponent::Sample() const {
    // Stands in as the only point when there are none, so the curve gets at least one. It must
    // outlive the span that views it.
    const Vec3 origin;
    const BezierPath bezier(_points.empty() ? std::span(&origin, 1) : std::span(_points), _closed);
    return VertexPath(bezier, Node().LocalToWorld(), _maxAngleError, _minVertexDistance);
}

}  // namespace engine

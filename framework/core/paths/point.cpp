/*
 * Registers a path point's fields for content, and turns points and path data into text for
 * reading.
 */
#include "framework/core/paths/point.h"

namespace framework {
namespace {

std::string Text(const Vec3& v) {
    return fmt::format("({}, {}, {})", v.x, v.y, v.z);
}

std::string Text(const Quat& q) {
    return fmt::format("({}, {}, {}, {})", q.x, q.y, q.z, q.w);
}

}  // namespace

void Quarrin::Paths::Point::Describe(TypeBuilder<Point>& type) {
    type.Field("_position", &Point::_position).Field("_rotation", &Point::_rotation).Shorthand("_position");
}

std::string Quarrin::Paths::Point::ToString() const {
    // Doubled braces print as single ones, so a position of 1.5, 2.5, 3.5 gives text that begins
    // Point: {Position: (1.5, 2.5, 3.5).
    return fmt::format("Point: {{Position: {0}, Rotation: {1}}}", Text(_position), Text(_rotation));
}

std::string PointData::ToString() const {
    return fmt::format("PointData: {{Position: {0}, Rotation: {1}, Direction: {2}}}", Text(Position()),
                       Text(Rotation()), Text(_direction));
}

}  // namespace framework

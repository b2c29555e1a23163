#pragma once

#include <string>

#include "engine/base/math/rotation.h"
#include "engine/types/describe.h"
#include "framework/framework.h"

namespace framework::Quarrin::Paths {

/// A control point of a `Path`, in the path's own space. In content a bare position is enough.
class Point {
public:
    Point() = default;
    Point(float x, float y, float z, const Quat& rotation = {}) : _position(x, y, z), _rotation(rotation) {}
    Point(const Vec3& position, const Quat& rotation) : _position(position), _rotation(rotation) {}

    static void Describe(TypeBuilder<Point>& type);

    const Vec3& Position() const { return _position; }
    const Quat& Rotation() const { return _rotation; }
    void SetPosition(const Vec3& position) { _position = position; }
    void SetRotation(const Quat& rotation) { _rotation = rotation; }

    std::string ToString() const;
    bool operator==(const Point&) const = default;

private:
    Vec3 _position;
    Quat _rotation;
};

}  // namespace framework::Quarrin::Paths

namespace framework {

/// A place on a `Path`, and the direction in which the path runs there: a unit vector, or zero where it stands still.
class PointData {
public:
    PointData() = default;
    PointData(const Quarrin::Paths::Point& point, const Vec3& direction) : _point(point), _direction(direction) {}
    PointData(const Vec3& position, const Quat& rotation, const Vec3& direction)
        : _point(position, rotation), _direction(direction) {}

    const Vec3& Position() const { return _point.Position(); }
    const Quat& Rotation() const { return _point.Rotation(); }
    const Vec3& Direction() const { return _direction; }
    void SetDirection(const Vec3& direction) { _direction = direction; }

    operator Quarrin::Paths::Point() const { return _point; }
    std::string ToString() const;

private:
    Quarrin::Paths::Point _point;
    Vec3 _direction;
};

}  // namespace framework

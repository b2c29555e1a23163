/*
 * Declares the three colliders that are described by plain measurements. Each setter goes through
 * Reshape, which ignores an equal value and otherwise drops the cached shape, and MakeSolid later
 * builds a new one from the fields. Writing a field directly would leave the old shape in use.
 */
#pragma once

#include "engine/physics/colliders/collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    const Vec3& Size() const { return _size; }
    void SetSize(const Vec3& size) { Reshape(_size, size); }

private:
    simulation::Solid MakeSolid(const Vec3& scale) const override;

    Vec3 _size{1};
};

/// Under uneven scale it grows with the largest.
class SphereCollider final : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Reshape(_radius, radius); }

private:
    simulation::Solid MakeSolid(const Vec3& scale) const override;

    float _radius = 0.5f;
};

class CapsuleCollider final : public Collider {
public:
    // The order matters: MakeSolid uses the value as an axis index, 0 to 2.
    enum class Direction { X, Y, Z };

    static void Describe(TypeBuilder<CapsuleCollider>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Reshape(_radius, radius); }
    /// From tip to tip.
    float Height() const { return _height; }
    void SetHeight(float height) { Reshape(_height, height); }
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction) { Reshape(_direction, direction); }

private:
    simulation::Solid MakeSolid(const Vec3& scale) const override;

    float _radius = 0.5f;
    // With the default radius this leaves a straight part of 1 between the two round ends.
    float _height = 2;
    Direction _direction = Direction::Y;
};

}  // namespace engine

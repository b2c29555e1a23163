/*
 * Registers the box, sphere and capsule colliders and builds their solids from the stored sizes
 * and the object's scale, which may be uneven or mirrored.
 */
#include "engine/physics/colliders/basic_colliders.h"

#include "engine/physics/simulation/solid.h"

namespace engine {
namespace {

const RegisterTypes<BoxCollider, SphereCollider, CapsuleCollider> kTypes;

}  // namespace

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>();
    type.Field("_size", &BoxCollider::_size);
}

simulation::Solid BoxCollider::MakeSolid(const Vec3& scale) const {
    return simulation::Solid::Box(_size * scale);
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>();
    type.Field("_radius", &SphereCollider::_radius);
}

simulation::Solid SphereCollider::MakeSolid(const Vec3& scale) const {
    // A mirrored axis must not yield a negative radius: a scale of (1, -3, 2) turns 0.5 into 1.5.
    const Vec3 size = glm::abs(scale);
    return simulation::Solid::Sphere(_radius * std::max({size.x, size.y, size.z}));
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Base<Collider>();
    type.Field("_radius", &CapsuleCollider::_radius);
    type.Field("_height", &CapsuleCollider::_height);
    type.Field("_direction", &CapsuleCollider::_direction);
}

simulation::Solid CapsuleCollider::MakeSolid(const Vec3& scale) const {
    const Vec3 size = glm::abs(scale);
    // The clamp keeps a direction outside the enum from indexing past the vector.
    const int axis = Clamp(static_cast<int>(_direction), 0, 2);
    // The larger of the two axes across the capsule. Along Y with scale (1, 2, 3), the radius
    // grows by 3 and the height by 2.
    const float width = std::max(size[(axis + 1) % 3], size[(axis + 2) % 3]);
    return simulation::Solid::Capsule(_radius * width, _height * size[axis], axis);
}

}  // namespace engine

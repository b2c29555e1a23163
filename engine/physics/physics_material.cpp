/*
 * Registers the material and names its two surface values for content; the values are stored as
 * given, without clamping.
 */
#include "engine/physics/physics_material.h"

namespace engine {
namespace {

const RegisterTypes<PhysicsMaterial> kTypes;

}  // namespace

void PhysicsMaterial::Describe(TypeBuilder<PhysicsMaterial>& type) {
    type.Field("friction", &PhysicsMaterial::friction);
    type.Field("bounciness", &PhysicsMaterial::bounciness);
}

}  // namespace engine

/*
 * Switches off collisions, once at creation, for every pair that takes one collider from each
 * list.
 */
#include "game/level_play/hazards/ignore_colliders_setup.h"

#include "engine/physics/physics.h"

namespace game {
namespace {

const RegisterTypes<IgnoreCollidersSetup> kTypes;

}  // namespace

void IgnoreCollidersSetup::Describe(TypeBuilder<IgnoreCollidersSetup>& type) {
    type.Field("_collidersA", &IgnoreCollidersSetup::_collidersA);
    type.Field("_collidersB", &IgnoreCollidersSetup::_collidersB);
}

void IgnoreCollidersSetup::OnCreate() {
    for (const Ref<Collider>& a : _collidersA) {
        // Lists of 2 and 3 colliders give 6 calls; an empty list gives none.
        for (const Ref<Collider>& b : _collidersB) Physics::IgnoreCollision(*a, *b);
    }
}

}  // namespace game

/*
 * Asks the physics engine, after each call on one ignorer, which outside colliders the object's
 * own colliders pass through. The steps build on each other, so each expectation depends on the
 * calls before it.
 */
#include "game/fighters/ragdoll/colliders_ignorer.h"

#include "engine/physics/physics.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using CollidersIgnorerTest = EngineTest;

TEST_F(CollidersIgnorerTest, AddsToReplacesAndClearsTheIgnoredSet) {
    LoadObjects(R"(
      - {name: own, components: [CollidersIgnorer], children: [{name: part, components: [BoxCollider]}]}
      - {name: a, components: [BoxCollider]}
      - {name: b, components: [BoxCollider]})");
    auto& ignorer = At<CollidersIgnorer>("own");
    // The null entry shows that a list may have gaps, which the ignorer has to step over.
    Collider* const a[] = {&At<Collider>("a"), nullptr};
    Collider* const b[] = {&At<Collider>("b")};
    const auto ignored = [&] {
        auto& own = At<Collider>("own/part");
        return std::pair(Physics::IsCollisionIgnored(own, *a[0]), Physics::IsCollisionIgnored(own, *b[0]));
    };

    ignorer.SetCollidersIgnoreMatrix(a, false);
    ignorer.SetCollidersIgnoreMatrix(b, false);
    EXPECT_EQ(ignored(), std::pair(true, true));
    // With true the list replaces the earlier ones, so a collides again while b stays ignored.
    ignorer.SetCollidersIgnoreMatrix(b, true);
    EXPECT_EQ(ignored(), std::pair(false, true));
    // An ignore set for a single collider is not part of the set that the reset clears, so
    // afterwards b collides again and a does not.
    ignorer.SetColliderIgnore(*a[0], true);
    ignorer.ResetIgnoreMatrixAndClearColliders();
    EXPECT_EQ(ignored(), std::pair(true, false));
}

}  // namespace
}  // namespace game

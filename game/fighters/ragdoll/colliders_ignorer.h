#pragma once

#include <span>

#include "engine/base/collections/ordered_set.h"
#include "engine/physics/colliders/collider.h"
#include "game/game.h"

namespace game {

/// Lets the colliders on its object and below pass through a chosen set of others.
class CollidersIgnorer : public Component {
public:
    static void Describe(TypeBuilder<CollidersIgnorer>& type);

    /// Those on active objects when it was created.
    const OrderedSet<Ref<Collider>>& OwnColliders() const { return _ownColliders; }
    const OrderedSet<Ref<Collider>>& IgnoredColliders() const { return _ignoredColliders; }

    /// Adds `colliders` to the ignored set or, with `resetPrevious`, makes them the set. Nulls are passed over.
    void SetCollidersIgnoreMatrix(std::span<Collider* const> colliders, bool resetPrevious);
    /// For one collider, without a change to the set.
    void SetColliderIgnore(Collider& collider, bool ignore);
    void ResetIgnoreMatrixAndClearColliders();

    void OnCreate() override;

private:
    void SetAllIgnored(bool ignore);

    OrderedSet<Ref<Collider>> _ownColliders;
    OrderedSet<Ref<Collider>> _ignoredColliders;
};

}  // namespace game

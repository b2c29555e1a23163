#pragma once

#include <vector>

#include "engine/base/collections/ordered_set.h"
#include "engine/physics/rigidbody.h"
#include "game/level_play/hazards/damage_dealer.h"

namespace game {

/// Presses whatever its dealer has hurt against a plane, for good, so that it stays on the spikes.
class SpikeWall : public Component {
public:
    static void Describe(TypeBuilder<SpikeWall>& type);

    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    void OnDamageDealt(const DamageResult& result) { _damagables.Add(result.Victum); }

    Ref<DamageDealer> _damageDealer;
    /// The plane goes through it, across its z axis.
    Ref<SceneObject> _normalPlane;
    /// On each body of a victim.
    float _attractForce = 100;
    ForceMode _forceMode = ForceMode::Force;

    std::vector<Rigidbody*> _rigidbodiesCache;
    OrderedSet<Ref<IDamagable>> _damagables;
};

}  // namespace game

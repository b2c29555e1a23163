#pragma once

#include "engine/particles/particle_system.h"
#include "framework/data_model/components/particles_target_follow.h"
#include "framework/data_model/references/value_provider.h"
#include "game/game.h"

namespace game {

/// Where a cage's key appears. The key is counted at once; its flight to the display is only a show.
class KeyDropPoint : public Component {
public:
    static void Describe(TypeBuilder<KeyDropPoint>& type);

    /// Drops by chance, and says whether it did.
    bool TryDrop();
    void Drop();

private:
    /// The chance, 0..1.
    ValueProvider<float> _dropRate{1};
    Ref<ParticlesTargetFollow> _particleFollow;
    Property<int> _levelKeys;
    Ref<ParticleSystem> _splashFX;
};

}  // namespace game

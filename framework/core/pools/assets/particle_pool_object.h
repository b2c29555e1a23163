#pragma once

#include "framework/core/pools/assets/pool_object.h"
#include "framework/core/pools/poolable_particle.h"

namespace framework {

/// A pool asset of particle effects.
class ParticlePoolObject : public PoolObject<PoolableParticle> {};

}  // namespace framework

#pragma once

#include <vector>

#include "engine/base/collections/ordered_set.h"
#include "engine/particles/particle_system.h"

namespace engine {

/// The run's particle stage. It knows only the systems that have something to do.
class ParticleWorld : public Trackable {
public:
    ParticleWorld();
    static ParticleWorld& Current();

    /// Each system gets other numbers, and the same ones in every run.
    RandomGenerator NewStream() { return RandomGenerator(_seeds.NextBits()); }

    OrderedSet<Ref<ParticleSystem>> awake;
    ShapeSampler sampler;

private:
    void Advance();
    void Submit(DrawQueue& queue);

    RandomGenerator _seeds;
    /// A copy to walk, because systems wake and end one another.
    std::vector<Ref<ParticleSystem>> _walked;
};

}  // namespace engine

#include "engine/particles/particle_world.h"

#include "engine/base/log.h"
#include "engine/base/run_scoped.h"
#include "engine/scene/frame_stages.h"

namespace engine {

ParticleWorld::ParticleWorld() {
    FrameStages::On(FrameStage::Particles).Subscribe(this, &ParticleWorld::Advance);
    DrawQueue::Collecting().Subscribe(this, &ParticleWorld::Submit);
}

ParticleWorld& ParticleWorld::Current() {
    static RunScoped<ParticleWorld> world;
    return *world;
}

void ParticleWorld::Advance() {
    _walked = awake.Elements();
    // In three rounds, so that no effect counts as over while one of its systems is about to spawn into another.
    for (const auto step :
         {&ParticleSystem::Advance, &ParticleSystem::ReportCollisions, &ParticleSystem::FinishIfOver}) {
        for (const Ref<ParticleSystem>& system : _walked) {
            if (system && system->IsActiveAndEnabled()) Guarded([&] { std::invoke(step, *system); });
        }
    }
}

void ParticleWorld::Submit(DrawQueue& queue) {
    for (const Ref<ParticleSystem>& system : awake) system->Submit(queue);
}

}  // namespace engine

/*
 * Makes the particle system known to the type registry and lists what content and other callers
 * can reach by name. Describe sets the order and the methods, then hands the fields to two
 * helpers, one for emission and one for the particles themselves. The fields sit inside the
 * private settings struct but are published flat, as though they belonged to the component.
 */
#include "engine/particles/particle_system.h"

namespace engine {
namespace {

// Never read: constructing it is what registers the type.
const RegisterTypes<ParticleSystem> kTypes;

}  // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    // Early, so that other components can play it from their own first hooks.
    type.ExecutionOrder(-900);
    type.Method("Play", &ParticleSystem::Play).Method("Stop", &ParticleSystem::Stop);
    type.Method("Clear", &ParticleSystem::Clear).Method("Emit", &ParticleSystem::Emit);
    DescribeEmission(type);
    DescribeParticles(type);
}

void ParticleSystem::DescribeEmission(TypeBuilder<ParticleSystem>& type) {
    // It has to be constexpr, because the member pointer is passed on as a template argument.
    constexpr auto kSettings = &ParticleSystem::_settings;
    type.InnerField<kSettings, &ParticleSettings::bursts>("bursts");
    type.InnerField<kSettings, &ParticleSettings::rate>("rate");
    type.InnerField<kSettings, &ParticleSettings::duration>("duration");
    type.InnerField<kSettings, &ParticleSettings::delay>("delay");
    type.InnerField<kSettings, &ParticleSettings::loop>("loop");
    type.InnerField<kSettings, &ParticleSettings::shape>("shape");
    // Room treats a negative limit as zero.
    type.InnerField<kSettings, &ParticleSettings::maxParticles>("maxParticles");
    // May stay unset, in which case OnEnable goes by `loop`.
    type.InnerField<kSettings, &ParticleSettings::playOnEnable>("playOnEnable");
    // Carried out by FinishIfOver, once this system and the running ones below it have nothing
    // left to emit or show.
    type.InnerField<kSettings, &ParticleSettings::stopAction>("stopAction");
    // Chooses the clock for both movement and emission, through FrameSeconds.
    type.InnerField<kSettings, &ParticleSettings::unscaledTime>("unscaledTime");
    type.InnerField<kSettings, &ParticleSettings::space>("space");
    type.InnerField<kSettings, &ParticleSettings::customSpace>("customSpace");
}

void ParticleSystem::DescribeParticles(TypeBuilder<ParticleSystem>& type) {
    constexpr auto kSettings = &ParticleSystem::_settings;
    type.InnerField<kSettings, &ParticleSettings::lifetime>("lifetime");
    type.InnerField<kSettings, &ParticleSettings::speed>("speed");
    type.InnerField<kSettings, &ParticleSettings::size>("size");
    type.InnerField<kSettings, &ParticleSettings::rotation>("rotation");
    type.InnerField<kSettings, &ParticleSettings::spin>("spin");
    type.InnerField<kSettings, &ParticleSettings::tumble>("tumble");
    type.InnerField<kSettings, &ParticleSettings::alignToDirection>("alignToDirection");
    type.InnerField<kSettings, &ParticleSettings::colors>("colors");
    type.InnerField<kSettings, &ParticleSettings::gravity>("gravity");
    type.InnerField<kSettings, &ParticleSettings::drag>("drag");
    // Without it ReportCollisions does nothing: no spawning and no notices.
    type.InnerField<kSettings, &ParticleSettings::collision>("collision");
    type.InnerField<kSettings, &ParticleSettings::sizeOverLife>("sizeOverLife");
    type.InnerField<kSettings, &ParticleSettings::colorOverLife>("colorOverLife");
    type.InnerField<kSettings, &ParticleSettings::proportions>("proportions");
    // Submit hands the mesh, the material and the sort order to the draw queue as they are at that
    // moment, so changes show at the next submission.
    type.InnerField<kSettings, &ParticleSettings::mesh>("mesh");
    type.InnerField<kSettings, &ParticleSettings::material>("material");
    type.InnerField<kSettings, &ParticleSettings::stretch>("stretch");
    type.InnerField<kSettings, &ParticleSettings::sortOrder>("sortOrder");
}

}  // namespace engine

/*
 * Makes the target reference known to the type system, while the inline callbacks in the header do
 * the work.
 */
#include "game/fighters/effects/particle_attractor_setter.h"

namespace game {
namespace {

const RegisterTypes<ParticleAttractorSetter> kTypes;

}  // namespace

void ParticleAttractorSetter::Describe(TypeBuilder<ParticleAttractorSetter>& type) {
    type.Field("_targetPosition", &ParticleAttractorSetter::_targetPosition);
}

}  // namespace game

/*
 * Puts a random entry of `_texts` on the particle text at creation and again after the particle
 * system stops.
 */
#include "game/progression/widgets/particle_random_text.h"

#include "framework/core/extensions/collection_ext.h"

namespace game {
namespace {

const RegisterTypes<ParticleRandomText> kTypes;

}  // namespace

void ParticleRandomText::Describe(TypeBuilder<ParticleRandomText>& type) {
    type.Field("_texts", &ParticleRandomText::_texts);
}

void ParticleRandomText::SetRandomText() {
    _text->SetText(CollectionExt::GetRandom(_texts));
}

void ParticleRandomText::OnCreate() {
    _text = Node().RequireComponent<ParticleText>();
    _fx = Node().RequireComponent<ParticleSystem>();
    // Asks the system to report its stop, which `OnParticlesStopped` answers by picking the next
    // text.
    _fx->SetStopAction(ParticleStopAction::Notify);
    SetRandomText();
}

}  // namespace game

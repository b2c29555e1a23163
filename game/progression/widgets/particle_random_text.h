#pragma once

#include <string>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"
#include "engine/ui/particles/particle_text.h"
#include "game/game.h"

namespace game {

/// Gives the particle text on its object another of its words each time the effect has played.
class ParticleRandomText : public Component, public IParticleListener {
public:
    static void Describe(TypeBuilder<ParticleRandomText>& type);

    void SetRandomText();

    void OnCreate() override;
    void OnParticlesStopped() override { SetRandomText(); }

private:
    std::vector<std::string> _texts;
    Ref<ParticleText> _text;
    Ref<ParticleSystem> _fx;
};

}  // namespace game

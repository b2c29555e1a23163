#pragma once

#include "engine/ui/particles/particle_image.h"
#include "framework/data_model/references/component_reference.h"
#include "game/game.h"

namespace game {

/// When enabled, sends the particles of the image on its object to a target, which may be in another scene.
class ParticleAttractorSetter : public Component {
public:
    static void Describe(TypeBuilder<ParticleAttractorSetter>& type);

    void OnCreate() override { _particleImage = Node().RequireComponent<ParticleImage>(); }
    void OnEnable() override { _particleImage->SetAttractor(_targetPosition.Reference()); }

private:
    ComponentReference<SceneObject> _targetPosition;

    Ref<ParticleImage> _particleImage;
};

}  // namespace game

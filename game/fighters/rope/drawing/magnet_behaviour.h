#pragma once

#include <string>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/render/texture/texture.h"
#include "game/fighters/rope/custom_rope_behaviour.h"

namespace game {

/// Makes a rope crackle: its line flips through a list of textures, and particles are born all along its mesh.
class MagnetBehaviour : public CustomRopeBehaviour {
public:
    static void Describe(TypeBuilder<MagnetBehaviour>& type);

    void OnCreate() override { _texHash = PropertyId(_texName); }
    void OnFrame() override;
    void OnDestroy() override;

private:
    void Init() override;
    void ShowFrame();

    std::vector<Ref<ParticleSystem>> _shapeTargets;
    std::vector<Ref<Texture>> _animation;
    /// Scaled seconds.
    float _frameDuration = 0.02f;
    std::string _texName = "_MainTex";

    Ref<LineRenderer> _ropeLineRenderer;
    size_t _currentAnimationFrame = 0;
    PropertyBlock _propertyBlock;
    PropertyId _texHash;
    float _frameCounter = 0;
};

}  // namespace game

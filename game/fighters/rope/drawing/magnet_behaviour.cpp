/*
 * Flips the texture of a rope's line by writing it into a property block. OnCreate prepares the
 * texture's property id, which Init needs when it shows the first texture. Init also finds the
 * line below the rope and gives the rope's mesh renderer to the particle systems. OnFrame then
 * advances by time through the same ShowFrame.
 */
#include "game/fighters/rope/drawing/magnet_behaviour.h"

#include "engine/scene/time.h"
#include "game/fighters/rope/rope.h"

namespace game {
namespace {

const RegisterTypes<MagnetBehaviour> kTypes;

}  // namespace

void MagnetBehaviour::Describe(TypeBuilder<MagnetBehaviour>& type) {
    type.Field("_shapeTargets", &MagnetBehaviour::_shapeTargets);
    type.Field("_animation", &MagnetBehaviour::_animation);
    type.Field("_frameDuration", &MagnetBehaviour::_frameDuration);
    type.Field("_texName", &MagnetBehaviour::_texName);
}

void MagnetBehaviour::Init() {
    _ropeLineRenderer = Rope()->Node().GetComponentInChildren<LineRenderer>(Search::IncludeInactive);
    for (const Ref<ParticleSystem>& target : _shapeTargets) target->SetShapeSource(Rope()->Renderer());
    _propertyBlock = _ropeLineRenderer->GetPropertyBlock();
    ShowFrame();
}

void MagnetBehaviour::ShowFrame() {
    if (_animation.empty()) return;
    // Wraps the index, so with three textures frame 3 becomes 0. The empty check above also keeps
    // this from dividing by zero.
    _currentAnimationFrame %= _animation.size();
    _propertyBlock.SetTexture(_texHash, _animation[_currentAnimationFrame]);
    _ropeLineRenderer->SetPropertyBlock(_propertyBlock);
}

void MagnetBehaviour::OnFrame() {
    _frameCounter += Time::Delta();
    if (_frameCounter < _frameDuration) return;
    // Time beyond the duration is dropped, so a slow frame of 0.05 s at a duration of 0.02 s still
    // advances one texture, not two.
    _frameCounter = 0;
    ++_currentAnimationFrame;
    ShowFrame();
}

void MagnetBehaviour::OnDestroy() {
    if (_ropeLineRenderer) _ropeLineRenderer->SetPropertyBlock({});
}

}  // namespace game

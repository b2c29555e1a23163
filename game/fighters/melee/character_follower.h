#pragma once

#include "game/fighters/character/character_module.h"
#include "game/level_play/sections/level_actor.h"

namespace game {

/// Keeps a character facing its target, which is normally the player.
class CharacterFollower : public CharacterModule, public ILevelActor {
public:
    static void Describe(TypeBuilder<CharacterFollower>& type);

    Ref<SceneObject> Target() const { return _target; }
    /// From root to root, as of the last frame; infinite without a target.
    float DistanceToTarget() const { return _target ? _distanceToTarget : kInfinity; }

    void OnActorActivated() override;
    void OnFrame() override;

protected:
    void Init() override;

private:
    void TargetPlayer();

    Ref<SceneObject> _target;
    bool _fillWithPlayerAtStart = false;
    bool _fillWithPlayerAtActorActivated = true;

    float _distanceToTarget = kInfinity;
};

}  // namespace game

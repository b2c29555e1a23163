#pragma once

#include "framework/core/modules/modules_owner_behaviour.h"
#include "game/game.h"

namespace game {

class ActiveRagdoll;
class AnimationsController;

/// A fighter of any kind. What it does is up to the `CharacterModule`s on its object and below.
class Character : public ModulesOwnerBehaviour<Character> {
public:
    /// The modules on the character's own object; none for a character without them.
    Ref<ActiveRagdoll> Ragdoll() const { return _ragdoll; }
    Ref<AnimationsController> Animations() const { return _animations; }

    void OnCreate() override;

private:
    Ref<ActiveRagdoll> _ragdoll;
    Ref<AnimationsController> _animations;
};

}  // namespace game

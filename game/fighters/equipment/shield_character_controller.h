#pragma once

#include <array>

#include "game/fighters/character/character_module.h"
#include "game/fighters/character/clip_override.h"
#include "game/level_play/sections/level_actor.h"

namespace game {

class CharacterKinematicRagdoll;
class Shield;

/// Makes a melee enemy carry a shield. Until that is torn off or the carrier dies, its body has no colliders and no
/// hit makes it a ragdoll.
class ShieldCharacterController : public CharacterModule, public ILevelActor {
public:
    static void Describe(TypeBuilder<ShieldCharacterController>& type);

    bool IsShielded() const { return _shieldSetupActive; }

    void LateInit() override;

protected:
    void Init() override;

private:
    std::array<ExplicitClipOverride*, 4> Overrides() {
        return {&_attackOverride, &_idleOverride, &_walkOverride, &_hitOverride};
    }
    void SetBodyCollidersActive(bool active);
    void EndShieldSetup(bool dead);

    ExplicitClipOverride _walkOverride;
    ExplicitClipOverride _attackOverride;
    ExplicitClipOverride _idleOverride;
    ExplicitClipOverride _hitOverride;
    Ref<Shield> _shield;

    bool _shieldSetupActive = true;
    Ref<CharacterKinematicRagdoll> _kinematicRagdoll;
};

}  // namespace game

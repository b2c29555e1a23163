#pragma once

#include "framework/tweening/timer.h"
#include "game/fighters/character/character_module.h"

namespace game {

class DamagableCharacter;
struct DamageResult;

/// Shows one of a character's three faces: angry, hurt for a while after a hit or a rope, or dead for good.
class CharacterEmotes : public CharacterModule {
public:
    static void Describe(TypeBuilder<CharacterEmotes>& type);

    Ref<SceneObject> CurrentEmote() const { return _currentEmote; }

protected:
    void Init() override;

private:
    void OnDamaged(const DamageResult& result);
    void Wince();
    void Show(const Ref<SceneObject>& face);

    Ref<SceneObject> _angry;
    Ref<SceneObject> _dead;
    Ref<SceneObject> _damaged;
    float _damagedEyesLifetime = 1;

    Timer _damageEmoteTimer;
    Ref<SceneObject> _currentEmote;
    Ref<DamagableCharacter> _damagableCharacter;
};

}  // namespace game

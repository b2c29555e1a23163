#pragma once

#include <vector>

#include "engine/render/renderers/renderer.h"
#include "game/fighters/character/character_module.h"

namespace game {

class DamagableCharacter;

/// Repaints a character's equipment when the character dies.
class CharacterEquipment : public CharacterModule {
public:
    static void Describe(TypeBuilder<CharacterEquipment>& type);

    /// In every slot of every renderer, unless `_setDeadMaterial` is off.
    void SetMaterial(Material* material);

protected:
    void Init() override;

private:
    std::vector<Ref<Renderer>> _renderers;
    bool _setDeadMaterial = true;

    Ref<DamagableCharacter> _damagableCharacter;
};

}  // namespace game

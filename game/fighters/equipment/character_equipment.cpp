/*
 * Waits for its character's death, then fills the slots of the listed renderers with the material
 * that the character gives for equipment.
 */
#include "game/fighters/equipment/character_equipment.h"

#include "game/fighters/character/damagable_character.h"

namespace game {
namespace {

const RegisterTypes<CharacterEquipment> kTypes;

}  // namespace

void CharacterEquipment::Describe(TypeBuilder<CharacterEquipment>& type) {
    type.Field("_renderers", &CharacterEquipment::_renderers);
    type.Field("_setDeadMaterial", &CharacterEquipment::_setDeadMaterial);
}

void CharacterEquipment::Init() {
    Owner()->Modules().TryGet(_damagableCharacter);
    // The material is asked for inside the callback, at the moment of death, so a choice made
    // after Init still counts.
    _damagableCharacter->Died.Subscribe(
        this, [this](const DamageResult&) { SetMaterial(_damagableCharacter->GetEquipmentMaterial()); });
}

void CharacterEquipment::SetMaterial(Material* material) {
    if (!_setDeadMaterial) return;
    for (const Ref<Renderer>& renderer : _renderers) {
        // Entries may be null and are passed over.
        if (renderer) renderer->FillSlots(material);
    }
}

}  // namespace game

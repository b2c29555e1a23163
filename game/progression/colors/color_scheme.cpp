/*
 * Passes values between schemes and shared materials, one MaterialOverride per entry. Applying
 * writes stored values into the materials; loading goes the other way and overwrites what the
 * scheme had stored.
 */
#include "game/progression/colors/color_scheme.h"

namespace game {
namespace {

const RegisterTypes<ColorScheme, ColorSchemesManager, ColorOverride, TextureOverride> kTypes;

}  // namespace

void MaterialOverride::Describe(TypeBuilder<MaterialOverride>& type) {
    type.Field("_material", &MaterialOverride::_material);
    type.Field("_overrides", &MaterialOverride::_overrides);
}

void MaterialOverride::Apply() const {
    for (const auto& property : _overrides) {
        // An entry with no material or an empty override slot is skipped, so a half-filled scheme
        // still applies the rest.
        if (_material && property) property->ApplyValueToMaterial(*_material);
    }
}

void MaterialOverride::Load() {
    for (const auto& property : _overrides) {
        if (_material && property) property->LoadValueFromMaterial(*_material);
    }
}

void ColorScheme::Describe(TypeBuilder<ColorScheme>& type) {
    type.Field("_materialOverrides", &ColorScheme::_materialOverrides);
}

void ColorScheme::ApplyScheme() const {
    // Entries run in list order, so if two set the same property of one material, the later one
    // wins.
    for (const MaterialOverride& material : _materialOverrides) material.Apply();
}

void ColorScheme::LoadValues() {
    for (MaterialOverride& material : _materialOverrides) material.Load();
}

std::vector<Material*> ColorScheme::GetUsedMaterials() const {
    std::vector<Material*> materials;
    for (const MaterialOverride& material : _materialOverrides) {
        // Unset materials are left out, but a material named by two entries appears twice.
        if (material.Material()) materials.push_back(material.Material());
    }
    return materials;
}

void ColorSchemesManager::Describe(TypeBuilder<ColorSchemesManager>& type) {
    type.Field("_scheme", &ColorSchemesManager::_scheme);
}

void ColorSchemesManager::OnEnable() {
    if (_scheme) _scheme->ApplyScheme();
}

}  // namespace game

#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"
#include "game/progression/colors/property_override.h"

namespace game {

/// Values for the properties of one material. Without a material it does nothing.
class MaterialOverride {
public:
    static void Describe(TypeBuilder<MaterialOverride>& type);

    MaterialOverride() = default;
    /// The same material, and a new instance of each override.
    MaterialOverride(const MaterialOverride& other) { CopyStored(*this, other); }
    MaterialOverride(MaterialOverride&&) noexcept = default;
    MaterialOverride& operator=(MaterialOverride&&) noexcept = default;

    engine::Material* Material() const { return _material.Get(); }
    bool IsMatch(std::string_view searchString) const { return _material && _material->Name() == searchString; }

    /// Writes the values into the material, in order.
    void Apply() const;
    /// Takes the values that the material has now.
    void Load();

private:
    Ref<engine::Material> _material;
    std::vector<std::unique_ptr<PropertyOverride<>>> _overrides;
};

/// Restyles shared materials, and with them everything that they paint, until another scheme does.
class ColorScheme : public Asset {
public:
    static void Describe(TypeBuilder<ColorScheme>& type);

    void ApplyScheme() const;
    void LoadValues();
    std::vector<Material*> GetUsedMaterials() const;

private:
    std::vector<MaterialOverride> _materialOverrides;
};

/// Applies its scheme whenever it is enabled.
class ColorSchemesManager : public Component {
public:
    static void Describe(TypeBuilder<ColorSchemesManager>& type);

    void OnEnable() override;

private:
    Ref<ColorScheme> _scheme;
};

}  // namespace game

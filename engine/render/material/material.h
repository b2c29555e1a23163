#pragma once

#include "engine/render/material/property_block.h"
#include "engine/scene/asset.h"

namespace engine {

/// How surfaces look. It is shared: a change shows on everything that uses it, until the run ends.
class Material : public Asset {
public:
    static void Describe(TypeBuilder<Material>& type);

    /// Plain lit white, which shows the pieces' own colours. It is what a slot without a material is drawn with.
    static Material& Default();
    /// The material for a slot. Slots beyond the list use its last, and none stands for the default.
    static Material& ForSlot(std::span<const Ref<Material>> materials, size_t slot);
    /// Every material that lives, loaded or made, in the order they came: what things yet to be made will draw with.
    static std::span<const Ref<Material>> Living();

    void OnEnable() override;

    const Surface& Look() const { return _look; }
    void SetLook(const Surface& look) { _look = look; }

    /// The property "_Color".
    Color MainColor() const { return _look.color; }
    void SetMainColor(const Color& color) { _look.color = color; }

    Color GetColor(PropertyId property) const;
    void SetColor(PropertyId property, const Color& color);
    Ref<Texture> GetTexture(PropertyId property) const;
    void SetTexture(PropertyId property, Ref<Texture> texture);

private:
    Surface _look;
};

}  // namespace engine

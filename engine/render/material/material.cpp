/*
 * Holds a shared look that can be read and changed by property, and keeps a list of the materials
 * there are. Enabling a material adds it to that list, which `Living` tidies before handing it
 * out. `ForSlot` chooses from the materials it is given and falls back on `Default`, so its
 * callers get a material in every case.
 */
#include "engine/render/material/material.h"

#include "engine/base/run_scoped.h"
#include "engine/render/texture/texture.h"

namespace engine {
namespace {

const RegisterTypes<Material> kTypes;
RunScoped<std::vector<Ref<Material>>> sLiving;

}  // namespace

void Material::Describe(TypeBuilder<Material>& type) {
    type.InnerField<&Material::_look, &Surface::color>("color");
    type.InnerField<&Material::_look, &Surface::emission>("emission");
    type.InnerField<&Material::_look, &Surface::texture>("texture");
    type.InnerField<&Material::_look, &Surface::mapping>("mapping");
    type.InnerField<&Material::_look, &Surface::tiling>("tiling");
    type.InnerField<&Material::_look, &Surface::offset>("offset");
    type.InnerField<&Material::_look, &Surface::gloss>("gloss");
    type.InnerField<&Material::_look, &Surface::rim>("rim");
    type.InnerField<&Material::_look, &Surface::glow>("glow");
    type.InnerField<&Material::_look, &Surface::saturation>("saturation");
    type.InnerField<&Material::_look, &Surface::fog>("fog");
    type.InnerField<&Material::_look, &Surface::lit>("lit");
    type.InnerField<&Material::_look, &Surface::blend>("blend");
    type.InnerField<&Material::_look, &Surface::twoSided>("twoSided");
}

void Material::OnEnable() {
    sLiving->emplace_back(this);
}

std::span<const Ref<Material>> Material::Living() {
    // Nothing takes a material out when it dies, so references that have gone empty are dropped
    // here. The span points into the list itself, which may move when another material is enabled,
    // so none should be made while walking it.
    std::erase_if(*sLiving, [](const Ref<Material>& material) { return !material; });
    return *sLiving;
}

Material& Material::Default() {
    static RunScoped<Ref<Material>> material;
    if (!*material) *material = CreateAsset<Material>();
    return **material;
}

Material& Material::ForSlot(std::span<const Ref<Material>> materials, size_t slot) {
    // With two materials, slot 5 takes index 1. The test for an empty list comes first because
    // `size() - 1` would wrap round at zero.
    Material* material = materials.empty() ? nullptr : materials[std::min(slot, materials.size() - 1)].Get();
    return material ? *material : Default();
}

Color Material::GetColor(PropertyId property) const {
    // `ColorIndex` throws for the texture, so what is not 0 here can only be 1.
    return property.ColorIndex() == 0 ? _look.color : _look.emission;
}

void Material::SetColor(PropertyId property, const Color& color) {
    (property.ColorIndex() == 0 ? _look.color : _look.emission) = color;
}

Ref<Texture> Material::GetTexture(PropertyId property) const {
    property.RequireTexture();
    return _look.texture;
}

void Material::SetTexture(PropertyId property, Ref<Texture> texture) {
    property.RequireTexture();
    _look.texture = texture;
}

}  // namespace engine

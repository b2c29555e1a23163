/*
 * Turns property names into indexes that are checked at each use, and lays a block's own values
 * over a material's look.
 */
#include "engine/render/material/property_block.h"

#include "engine/base/failure.h"

namespace engine {
namespace {

// The order counts: the first two indexes also pick the entry in `PropertyBlock::_colors`.
constexpr std::array<std::string_view, 3> kNames{"_Color", "_EmissionColor", "_MainTex"};
constexpr size_t kTextureIndex = 2;

}  // namespace

PropertyId::PropertyId(std::string_view name) : _index(std::ranges::find(kNames, name) - kNames.begin()) {
    if (_index == kNames.size()) {
        throw ArgumentFailure("Materials have no property '{}', only {}", name, fmt::join(kNames, ", "));
    }
}

size_t PropertyId::ColorIndex() const {
    if (_index == kTextureIndex) throw ArgumentFailure("The property {} is no colour", kNames[_index]);
    return _index;
}

void PropertyId::RequireTexture() const {
    if (_index != kTextureIndex) throw ArgumentFailure("The property {} is no texture", kNames[_index]);
}

std::optional<Ref<Texture>> PropertyBlock::GetTexture(PropertyId property) const {
    property.RequireTexture();
    return _texture;
}

void PropertyBlock::SetTexture(PropertyId property, Ref<Texture> texture) {
    property.RequireTexture();
    _texture = texture;
}

Surface PropertyBlock::AppliedTo(Surface surface) const {
    surface.color = _colors[0].value_or(surface.color);
    surface.emission = _colors[1].value_or(surface.emission);
    // A texture set to an empty reference still counts as set, so it takes the material's texture
    // away instead of letting it through.
    surface.texture = _texture.value_or(surface.texture);
    return surface;
}

}  // namespace engine

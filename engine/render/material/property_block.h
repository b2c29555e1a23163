#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/material/surface.h"

namespace engine {

/// Names a property of materials: the colours "_Color" and "_EmissionColor", or the texture "_MainTex". Any other name
/// throws `ArgumentFailure`, and so does using a colour as a texture or the reverse. The default is "_Color".
class PropertyId {
public:
    PropertyId() = default;
    PropertyId(std::string_view name);
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}

    /// 0 for "_Color" and 1 for "_EmissionColor".
    size_t ColorIndex() const;
    void RequireTexture() const;

    bool operator==(const PropertyId&) const = default;

private:
    size_t _index = 0;
};

/// Values that one renderer shows in place of its material's. A plain value that allocates nothing.
class PropertyBlock {
public:
    /// None when the block leaves the property to the material.
    std::optional<Color> GetColor(PropertyId property) const { return _colors[property.ColorIndex()]; }
    void SetColor(PropertyId property, const Color& color) { _colors[property.ColorIndex()] = color; }
    std::optional<Ref<Texture>> GetTexture(PropertyId property) const;
    void SetTexture(PropertyId property, Ref<Texture> texture);

    bool IsEmpty() const { return !_colors[0] && !_colors[1] && !_texture; }
    void Clear() { *this = {}; }
    Surface AppliedTo(Surface surface) const;

private:
    std::array<std::optional<Color>, 2> _colors;
    std::optional<Ref<Texture>> _texture;
};

}  // namespace engine

/*
 * Keeps a texture as a description until its pixels are asked for. Loading and `SetLayers` only
 * store the size and layers; the next `Pixels` call paints them into `_pixels` and sets
 * `_painted`, and later calls hand back the same bitmap. A texture with an icon joins
 * `sWaitingIcons` in that same call. `OnEnable` enters textures in `sLiving`, which `Living`
 * reads.
 */
#include "engine/render/texture/texture.h"

#include "engine/render/material/material.h"
#include "engine/render/mesh/mesh.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

const RegisterTypes<Texture> kTypes;

/// What every OpenGL ES 3.0 context can hold.
constexpr int kMaxSide = 2048;

RunScoped<std::vector<Ref<Texture>>> sLiving;

}  // namespace

void IconSubject::Describe(TypeBuilder<IconSubject>& type) {
    type.Field("model", &IconSubject::model);
    type.Field("mesh", &IconSubject::mesh);
    type.Field("materials", &IconSubject::materials);
    type.Field("turn", &IconSubject::turn);
    type.Field("fill", &IconSubject::fill);
}

void Texture::Describe(TypeBuilder<Texture>& type) {
    type.Field("size", &Texture::_size);
    type.Field("repeats", &Texture::_repeats);
    type.Field("layers", &Texture::_layers);
    type.Field("icon", &Texture::_icon);
    type.AfterLoad(&Texture::CheckSize);
}

void Texture::CheckSize() const {
    if (std::min(_size.x, _size.y) < 1 || std::max(_size.x, _size.y) > kMaxSide) {
        throw RangeFailure("A texture's sides must be within 1..{} pixels", kMaxSide);
    }
}

void Texture::SetLayers(Vec2i size, std::vector<TextureLayer> layers) {
    // Clamped, where loaded sizes are refused: a side of 0 becomes 1 and one of 5000 becomes 2048.
    _size = glm::clamp(size, 1, kMaxSide);
    _layers = std::move(layers);
    _painted = false;
}

void Texture::OnEnable() {
    sLiving->emplace_back(this);
}

std::span<const Ref<Texture>> Texture::Living() {
    // Empty references are dropped on reading, which can shift the list, so a span from an earlier
    // call must not be kept.
    std::erase_if(*sLiving, [](const Ref<Texture>& texture) { return !texture; });
    return *sLiving;
}

const Bitmap& Texture::Pixels() const {
    if (_painted) return _pixels;
    _painted = true;
    _pixels.Reset(_size, PixelFormat::Rgba);
    _pixels.repeats = _repeats;
    _pixels.mipmapped = true;
    if (!_layers.empty()) PaintLayers(_pixels, _layers);
    if (_icon) sWaitingIcons->emplace_back(this);
    return _pixels;
}

}  // namespace engine

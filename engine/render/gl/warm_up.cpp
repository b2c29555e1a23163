#include "engine/render/gl/warm_up.h"

#include <bit>

#include "engine/render/material/material.h"
#include "engine/render/renderers/renderer.h"
#include "engine/render/texture/texture.h"
#include "engine/render/view/instances.h"

namespace engine {
namespace {

/// What decides the rasteriser's code for a texture, beside the program.
uint32_t KindOf(const Bitmap& texture) {
    const Vec2i size = texture.Size();
    uint32_t kind = 0;
    for (const bool bit :
         {texture.Format() == PixelFormat::Alpha, texture.repeats, texture.mipmapped,
          std::has_single_bit(static_cast<unsigned>(size.x)), std::has_single_bit(static_cast<unsigned>(size.y))})
        kind = kind << 1 | static_cast<uint32_t>(bit);
    return kind;
}

/// What decides the rasteriser's code for a draw: the program, blending and depth, culling, and the kind of texture.
uint32_t MixOf(const SurfaceDraw& draw, bool shadows) {
    const Surface& surface = draw.surface;
    const Bitmap* texture = draw.texture;
    const bool projected = texture && surface.mapping != TextureMapping::Mesh;
    uint32_t mix = 0;
    for (const bool bit : {surface.lit, surface.lit && draw.receivesShadows && shadows, texture != nullptr, projected,
                           surface.blend == SurfaceBlend::Solid, draw.IsTwoSided(), draw.bounds.has_value()})
        mix = mix << 1 | static_cast<uint32_t>(bit);
    return texture ? mix << 5 | KindOf(*texture) | 1u << 31 : mix;
}

/// The same for an overlay's picture.
uint32_t MixOf(DrawStyle style, const Bitmap& texture) {
    return static_cast<uint32_t>(style) << 5 | KindOf(texture) | 1u << 30;
}

}  // namespace

void WarmUp::Draw(ViewDrawer& views, ListDrawer& lists, std::span<Renderer* const> renderers, const View& view,
                  const Lighting& lighting, const View* sunView) {
    if (_triangle.vertices.empty()) {
        _triangle.vertices = {{.position = {0, 0, 0}}, {.position = {0, 1, 0}}, {.position = {1, 0, 0}}};
        _triangle.Slot(0) = {0, 1, 2};
    }
    std::vector<SurfaceDraw> draws;
    const auto add = [&](const Surface& look, bool receivesShadows, bool twoSided) {
        SurfaceDraw draw{{.mesh = &_triangle, .twoSided = twoSided}, 0, look, nullptr, receivesShadows};
        if (look.texture) draw.texture = &look.texture->Pixels();
        // Once as if far off, in the fog, and once as if at the eye, clear of it.
        for (const std::optional<Bounds>& bounds :
             {std::optional<Bounds>(), std::optional(Bounds{view.pose.position, {}})}) {
            draw.bounds = bounds;
            if (_warmed.insert(MixOf(draw, sunView != nullptr)).second) draws.push_back(draw);
        }
    };
    for (const Renderer* renderer : renderers) {
        for (int slot = 0; slot < renderer->SlotCount(); ++slot) {
            const Surface look = renderer->LookOf(slot);
            add(look, false, false);
            // Things outside the reach of the shadow map are drawn without it.
            if (renderer->ReceivesShadows()) add(look, true, false);
        }
    }
    // Pools and spawners make things later that draw with materials already loaded: as renderers, in the shadow map's
    // reach and out of it, and as particles, meshes or quads seen from both sides. Their textures are painted here.
    for (const Ref<Material>& material : Material::Living()) {
        const Surface& look = material->Look();
        add(look, false, false);
        add(look, true, false);
        add(look, false, true);
    }
    // The soft dots of particles that bring no material of their own.
    add(LookOf(InstanceBatch{}), false, true);
    // Overlays show textures as plain pictures; a mix costs the first picture tens of milliseconds, so the rarer round
    // corners are left until seen. A texture is painted here, not when first seen.
    _overlays.Clear();
    for (const Ref<Texture>& texture : Texture::Living()) {
        if (texture->HasIcon()) continue;
        const Bitmap& pixels = texture->Pixels();
        if (_warmed.insert(MixOf(DrawStyle::Plain, pixels)).second) {
            _overlays.AddRect({DrawStyle::Plain, &pixels}, {0, 0, 1, 1}, {});
        }
    }
    if (draws.empty() && _overlays.IsEmpty()) return;
    _target.Begin({8, 8});
    views.Warm(view, lighting, sunView, draws);
    lists.Draw(_overlays, _overlays.Commands(), Mat4(1), false);
    _target.Finish();
}

}  // namespace engine

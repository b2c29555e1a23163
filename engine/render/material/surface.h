#pragma once

#include "engine/base/math/color.h"
#include "engine/base/ref.h"

namespace engine {

class Texture;

enum class SurfaceBlend { Solid, Alpha, Additive };

enum class TextureMapping {
    /// By the mesh's own coordinates, which fit the texture to each piece.
    Mesh,
    /// Projected along the nearest axis of the object, once a metre whatever its scale.
    Object,
    /// As `Object`, along the world's axes, so that the pattern runs on from one object to the next.
    World,
};

/// All that decides how a material looks.
struct Surface {
    /// Multiplies the colours of the pieces and of the texture.
    Color color;
    /// Light that is added whatever falls on the surface.
    Color emission = kBlack;
    Ref<Texture> texture;
    TextureMapping mapping = TextureMapping::Mesh;
    Vec2 tiling{1, 1};
    Vec2 offset;

    /// From 0 for chalk to 1 for polished plastic.
    float gloss = 0.4f;
    float rim = 0.35f;
    /// Scales the glow of the pieces.
    float glow = 1;
    /// Of the pieces' colours: 0 turns them grey before `color` tints them.
    float saturation = 1;
    /// Scales the effect of fog and haze.
    float fog = 1;

    bool lit = true;
    SurfaceBlend blend = SurfaceBlend::Solid;
    bool twoSided = false;
};

}  // namespace engine

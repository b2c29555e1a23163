#pragma once

#include <string>

#include "engine/render/draw_list.h"

namespace engine {

/// What a surface's shader has to do. Each costs time on every pixel, so each combination is a program of its own.
struct SurfaceFeatures {
    static constexpr size_t kCombinations = 32;
    size_t Index() const { return lit * 1 + shadowed * 2 + textured * 4 + projected * 8 + fogged * 16; }

    bool lit = false;
    bool shadowed = false;
    bool textured = false;
    bool projected = false;
    /// Off for what lies wholly nearer than the fog and above the haze, where it would add nothing.
    bool fogged = true;
};

/// The shaders' block `Scene`, member for member. Colours of light are linear, those of the sky as they are seen.
struct SceneBlock {
    Mat4 worldToClip;
    Mat4 worldToShadow;
    /// The eye's position with w = 1, or for an orthographic view the direction to it with w = 0.
    Vec4 eye;
    Vec4 towardsSun;
    Vec4 sunColor;
    /// Strength, a texel's size in the map, and its size in the world.
    Vec4 shadow;
    Vec4 ambientSky;
    Vec4 ambientGround;
    Vec4 rimColor;
    Vec4 skyTop;
    Vec4 skyHorizon;
    Vec4 skyBottom;
    /// Where fog starts and how fast it grows; the same for the haze below.
    Vec4 fog;
};

/// Texts for `GlProgram`. All write colours premultiplied by alpha, so one blend serves covering and adding.
std::string SurfaceShader(const SurfaceFeatures& features);
std::string SkyShader();
std::string ShadowShader();
/// Gives each pixel of a picture of the same size, to be blended over the bound framebuffer.
std::string LayOverShader();
std::string ListShader(DrawStyle style, bool textured);

}  // namespace engine

/*
 * Holds the GLSL for surfaces, the sky and the shadow map. The surface and sky texts both begin
 * with the `Scene` block and `SkyColor`, so fog fades surfaces into the same gradient that the sky
 * is painted with. Each text contains both stages, told apart by `VERTEX`, and the surface text is
 * further cut down by the defines that `SurfaceShader` writes before it.
 */
#include <fmt/format.h>

#include "engine/render/gl/shaders.h"

namespace engine {
namespace {

// In std140 layout these mat4 and vec4 members follow each other without gaps, so `SceneBlock` is
// copied in as it is; change the order or a type in both places at once. `SkyColor` takes the
// height of a unit direction. At 0 it gives the horizon's colour from either side, so no seam
// shows. At 0.3, `away` is 0.49 and the horizon's share about 0.36; from about 0.59 on, only the
// top or bottom colour is left.
constexpr std::string_view kScene = R"(
layout(std140) uniform Scene {
    mat4 worldToClip, worldToShadow;
    vec4 eye, towardsSun, sunColor, shadow, ambientSky, ambientGround, rimColor, skyTop, skyHorizon, skyBottom, fog;
};

vec3 SkyColor(float up) {
    float away = 1.0 - min(abs(up) * 1.7, 1.0);
    return mix(up > 0.0 ? skyTop.rgb : skyBottom.rgb, skyHorizon.rgb, away * away * (2.0 - away));
}
)";

// `uBlend` lets one text serve three blends. (1, 1) forces alpha to 1 for solids, (0, 1) keeps the
// surface's alpha, and (0, 0) writes alpha 0, so that light is only added and fog fades it to
// black instead of the sky. When `eye.w` is 0, `toEye` is the same at every point. Shadows fade
// out over the outer sixteenth of the map on each side, which hides its border: 1/32 inside the
// edge, `inside` is 0.5.
constexpr std::string_view kSurface = R"(
uniform mat4 uToWorld;
uniform mat3 uNormalToWorld;
uniform mat4 uWorldToPattern;
uniform vec4 uColor;
uniform vec4 uTiling;
uniform vec4 uFinish;    // gloss, rim, glow, saturation
uniform vec4 uEmission;  // w: the share of fog
uniform vec2 uBlend;     // the least alpha, and how much of what is behind it covers

varying vec3 vWorld;
varying vec4 vColor;
#if LIT
varying vec3 vNormal;
varying vec2 vGlowGloss;
#endif
#if SHADOWED
varying vec3 vShadow;
#endif
#if PROJECTED
varying vec3 vPattern;
varying vec3 vPatternNormal;
#elif TEXTURED
varying vec2 vUv;
#endif

#ifdef VERTEX
layout(location = 0) in vec4 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec2 glowGloss;

void main() {
    vec4 world = uToWorld * position;
    vec3 facing = normalize(uNormalToWorld * normal);
    gl_Position = worldToClip * world;
    vWorld = world.xyz;
    vColor = uColor * vec4(mix(vec3(dot(color.rgb, vec3(0.3, 0.55, 0.15))), color.rgb, uFinish.w), color.a);
#if LIT
    vNormal = facing;
    vGlowGloss = min(glowGloss * vec2(uFinish.z, uFinish.x * 4.0), 1.0);
#endif
#if SHADOWED
    // Looked up a little off the surface, which would otherwise shade itself in stripes.
    vShadow = (worldToShadow * vec4(world.xyz + (facing * 2.0 + towardsSun.xyz) * shadow.z, 1.0)).xyz * 0.5 + 0.5;
#endif
#if PROJECTED
    vPattern = (uWorldToPattern * world).xyz;
    vPatternNormal = mat3(uWorldToPattern) * facing;
#elif TEXTURED
    vUv = uv * uTiling.xy + uTiling.zw;
#endif
}
#else
uniform sampler2D uTexture;
uniform highp sampler2DShadow uShadowMap;
out vec4 result;

float Sunlit() {
#if SHADOWED
    // Two filtered looks, a texel and a bit apart, soften the edge about as well as four and cost half as much on a
    // software rasteriser.
    vec3 a = vec3(0.8, 0.6, 0.0) * shadow.y;
    float lit = (texture(uShadowMap, vShadow + a) + texture(uShadowMap, vShadow - a)) * 2.0;
    vec3 fromCenter = abs(vShadow - 0.5);
    float inside = clamp((0.5 - max(fromCenter.x, max(fromCenter.y, fromCenter.z))) * 16.0, 0.0, 1.0);
    return mix(1.0, lit * 0.25, inside * shadow.x);
#else
    return 1.0;
#endif
}

#if LIT
// Squares and roots stand in for the curve of sRGB.
vec3 Shaded(vec3 seen, vec3 toEye) {
    vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float gloss = vGlowGloss.y;
    float towardsLight = dot(n, towardsSun.xyz);
    float towardsEye = dot(n, toEye);
    float facing = clamp(towardsLight, 0.0, 1.0);
    float sun = facing * (1.5 - 0.5 * facing) * Sunlit();
    float front = clamp(towardsEye, 0.0, 1.0);
    vec3 light = mix(ambientGround.rgb, ambientSky.rgb, n.y * 0.5 + 0.5) + sunColor.rgb * sun;

    // The way half-way between the eye and the sun, both of unit length, is as long as their angle says, and its dot
    // with the normal is the sum of theirs.
    float halfway = (towardsLight + towardsEye) * inversesqrt(max(2.0 + 2.0 * dot(toEye, towardsSun.xyz), 1e-8));
    float spot = clamp(1.0 - (1.0 - halfway) * (4.0 + 26.0 * gloss * gloss), 0.0, 1.0);
    spot *= spot;
    vec3 shine = sunColor.rgb * (spot * spot * gloss * sun * (0.4 + 1.2 * gloss));

    // Floors are always seen at a grazing angle, and a rim would only bleach them.
    float edge = (1.0 - front) * (1.0 - front) * (1.0 - front) * min((1.0 - n.y) * 3.0, 1.0);
    vec3 albedo = seen * seen;
    shine += rimColor.rgb * (albedo * 0.6 + 0.4) * (edge * uFinish.y * (1.1 + 0.7 * n.y));
    return sqrt(albedo * mix(light, vec3(1.3), vGlowGloss.x) + shine);
}
#endif

void main() {
    vec4 color = vColor;
#if PROJECTED
    vec3 n = abs(vPatternNormal);
    vec2 uv = n.y >= max(n.x, n.z) ? vPattern.xz : n.x > n.z ? vPattern.zy : vPattern.xy;
    color *= texture(uTexture, uv * uTiling.xy + uTiling.zw);
#elif TEXTURED
    color *= texture(uTexture, vUv);
#endif
    vec3 toEye = eye.xyz - vWorld * eye.w;
    float away = length(toEye);
    toEye /= away;
#if LIT
    color.rgb = Shaded(color.rgb, toEye);
#endif
    float alpha = clamp(color.a, uBlend.x, 1.0);
    vec3 seen = min(color.rgb + uEmission.rgb, 1.0);
#if FOGGED
    vec2 clear = 1.0 - clamp((vec2(away, vWorld.y) - fog.xz) * fog.yw, 0.0, 1.0);
    clear *= clear;
    float hidden = (1.0 - clear.x * clear.y) * uEmission.w;
    seen = mix(seen, SkyColor(-toEye.y) * uBlend.y, hidden);
#endif
    result = vec4(seen, uBlend.y) * alpha;
}
#endif
)";

// One oversized triangle covers the screen without a vertex buffer: the ids 0, 1 and 2 give the
// corners (-1, -1), (3, -1) and (-1, 3). Its depth is that of the far plane, so anything nearer
// hides it, and cleared pixels need a depth comparison that passes on equal values. The ray is
// normalised for each pixel because interpolation does not keep its length.
constexpr std::string_view kSky = R"(
uniform mat3 uRays;
varying vec3 vRay;

#ifdef VERTEX
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    gl_Position = vec4(corner, 1.0, 1.0);
    vRay = uRays * vec3(corner, 1.0);
}
#else
out vec4 result;

void main() {
    // A little noise hides the bands that eight bits leave in so slow a gradient.
    float noise = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
    result = vec4(SkyColor(normalize(vRay).y) + noise / 255.0, 1.0);
}
#endif
)";

// Only depth is wanted, so the fragment stage is empty. The position has location 0 as in the
// surface text, so the same mesh layout serves both.
constexpr std::string_view kShadow = R"(
#ifdef VERTEX
uniform mat4 uToClip;
layout(location = 0) in vec4 position;

void main() { gl_Position = uToClip * position; }
#else
void main() {}
#endif
)";

}  // namespace

// The five flags become 0 or 1 in the order of the defines. Sunlight is looked up only within
// `Shaded`, so `shadowed` without `lit` would change no colour. `projected` takes precedence over
// `textured` and reads the texture itself, so it needs one bound.
std::string SurfaceShader(const SurfaceFeatures& features) {
    return fmt::format(
        "#define LIT {:d}\n#define SHADOWED {:d}\n#define TEXTURED {:d}\n#define PROJECTED {:d}\n#define FOGGED "
        "{:d}\n{}{}",
        features.lit, features.shadowed, features.textured, features.projected, features.fogged, kScene, kSurface);
}

std::string SkyShader() {
    // `kScene` has to come first, since GLSL must see `SkyColor` declared before `kSky` calls it.
    return fmt::format("{}{}", kScene, kSky);
}

std::string ShadowShader() {
    return std::string(kShadow);
}

}  // namespace engine

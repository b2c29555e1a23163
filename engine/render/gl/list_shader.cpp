/*
 * Builds the shader text for draw lists. One source serves both stages and each pairing of style
 * and texture, and `ListShader` puts three defines before it that choose which parts are compiled.
 * The vertex stage hands on the position before `uToClip`, so the fragment stage cuts against
 * `uClip` in the list's own units.
 */
#include <fmt/format.h>

#include "engine/render/gl/shaders.h"

namespace engine {
namespace {

// `uCovers` scales only the alpha of a premultiplied colour: 1 covers what is behind, 0 merely
// adds to it. For a rounded rectangle `vRect` holds the offset from the centre, then half the
// size. With half sizes of 10 and radius 4, the point (10, 0) gives `beyond` (4, -6) and depth 0,
// the very edge; the centre gives (-6, -6) and depth 10.
constexpr std::string_view kList = R"(
uniform mat4 uToClip;
uniform vec4 uClip;
uniform float uCovers;

varying vec4 vUvAndPosition;
varying vec4 vColor;
#if FIELD || ROUNDED
varying vec4 vOutlineColor;
varying vec3 vEdge;  // the outline's width, softness, edge
#endif
#if ROUNDED
varying vec4 vRect;
#endif

#ifdef VERTEX
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 outlineColor;
layout(location = 4) in vec3 edge;
layout(location = 5) in vec4 rect;

void main() {
    gl_Position = uToClip * position;
    vUvAndPosition = vec4(uv, position.xy);
    vColor = color;
#if FIELD || ROUNDED
    vOutlineColor = outlineColor;
    vEdge = edge;
#endif
#if ROUNDED
    vRect = rect;
#endif
}
#else
uniform sampler2D uTexture;
out vec4 result;

vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }

#if FIELD || ROUNDED
// `depth` is how far the point lies inside the outer edge, and `pixel` how much that changes over one pixel.
vec4 Outlined(vec4 fill, float depth, float pixel) {
    float filled = vEdge.x > 0.0 ? clamp((depth - vEdge.x) / pixel + 0.5, 0.0, 1.0) : 1.0;
    float covered = smoothstep(-0.5, 0.5, depth / max(pixel * 1.4, vEdge.y));
    return mix(Premultiplied(vOutlineColor), Premultiplied(fill), filled) * covered;
}
#endif

void main() {
#if TEXTURED
    vec4 texel = texture(uTexture, vUvAndPosition.xy);
#else
    vec4 texel = vec4(1.0);
#endif
#if FIELD
    float pixel = max(length(vec2(dFdx(texel.a), dFdy(texel.a))), 1e-4);
    result = Outlined(vColor, texel.a - vEdge.z + vEdge.x, pixel);
#elif ROUNDED
    float radius = min(vEdge.z, min(vRect.z, vRect.w));
    vec2 beyond = abs(vRect.xy) - vRect.zw + radius;
    float depth = radius - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
    float pixel = max(length(vec4(dFdx(vRect.xy), dFdy(vRect.xy))) * 0.7071, 1e-6);
    result = Outlined(vColor * texel, depth, pixel);
#else
    result = Premultiplied(vColor * texel);
#endif
    vec2 inside = step(uClip.xy, vUvAndPosition.zw) * step(vUvAndPosition.zw, uClip.zw);
    result *= vec4(1.0, 1.0, 1.0, uCovers) * (inside.x * inside.y);
}
#endif
)";

}  // namespace

std::string ListShader(DrawStyle style, bool textured) {
    // `{:d}` prints a bool as 0 or 1, which `#if` can test. `kList` goes in as an argument, so its
    // own braces are not read as format fields.
    return fmt::format("#define FIELD {:d}\n#define ROUNDED {:d}\n#define TEXTURED {:d}\n{}",
                       style == DrawStyle::DistanceField, style == DrawStyle::RoundedRect, textured, kList);
}

}  // namespace engine

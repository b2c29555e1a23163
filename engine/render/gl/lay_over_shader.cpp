#include <fmt/format.h>

#include "engine/render/gl/shaders.h"

namespace engine {
namespace {

constexpr std::string_view kWholePicture = R"(
#ifdef VERTEX
void main() { gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0, 0.0, 1.0); }
#else
uniform sampler2D uTexture;
uniform vec2 uPixel;
out vec4 result;

vec3 At(vec2 offset) { return textureLod(uTexture, (gl_FragCoord.xy + offset) * uPixel, 0.0).rgb; }
float Contrast(vec3 difference) { return dot(difference, difference); }
)";

constexpr std::string_view kCopyFlat = R"(
void main() {
    result = texelFetch(uTexture, ivec2(gl_FragCoord.xy), 0);
    // Each of the two looks at the mean of four pixels.
    if (Contrast(At(vec2(0.5)) + At(vec2(-0.5)) - 2.0 * result.rgb) > 0.0012) discard;
}
)";

// A slanted edge is drawn as a staircase. This walks along the pixel's step to both ends, works out from where the
// pixel stands how much of it the true edge would have cut off, and mixes in that much of the neighbour across.
constexpr std::string_view kSmoothEdge = R"(
// `change` is the colour of the neighbour `across`, less the pixel's own.
float CutOff(vec2 across, vec3 own, vec3 change) {
    vec3 toShare = change / (Contrast(change) + 1e-6);
    float middle = dot(own, toShare) + 0.5;
    // For both directions: how far the step runs, and whether it ends by turning to this side (+) or away (-).
    vec2 run = vec2(0.0), end = vec2(0.0), going = vec2(1.0);
    for (float walked = 1.0; walked < 12.0; walked += 1.0 + floor(walked / 2.0)) {
        vec2 along = across.yx * walked;
        vec2 share = vec2(dot(At(across * 0.5 - along), toShare), dot(At(across * 0.5 + along), toShare));
        run = mix(run, vec2(walked - 0.5), going);
        end = mix(end, share - middle, going);
        going *= step(abs(end), vec2(0.25));
        // Most steps end within a few pixels, and the pixels shaded together leave as soon as all have found both ends.
        if (going == vec2(0.0)) break;
    }
    float nearer = run.x < run.y ? end.x : run.y < run.x ? end.y : max(end.x, end.y);
    return nearer > 0.25 ? max(0.5 - min(run.x, run.y) / (run.x + run.y), 0.2 / (run.x + run.y)) : 0.0;
}

void main() {
    vec3 own = At(vec2(0.0));
    // Each of these leans towards the two diagonal neighbours on its side, which tells which way the edge runs.
    vec3 a = At(vec2(-0.8, -0.8)), b = At(vec2(0.8, -0.8)), c = At(vec2(-0.8, 0.8)), d = At(vec2(0.8, 0.8));
    vec2 axis = Contrast(b + d - a - c) > Contrast(c + d - a - b) ? vec2(1, 0) : vec2(0, 1);
    vec3 back = At(-axis) - own, forward = At(axis) - own;
    bool isForward = Contrast(forward) > Contrast(back);
    vec3 change = isForward ? forward : back;
    vec3 smoothed = own + change * CutOff(isForward ? axis : -axis, own, change);
    // A little plain blur calms what is thinner than a pixel.
    result = vec4(mix(smoothed, (a + b + c + d) * 0.25, 0.15), 1.0);
}
)";

// Blended over what is there: the picture's colours are premultiplied, as all the shaders write them.
constexpr std::string_view kLayOver = R"(
void main() { result = texelFetch(uTexture, ivec2(gl_FragCoord.xy), 0); }
)";

}  // namespace

std::string CopyFlatShader() {
    return fmt::format("{}{}#endif\n", kWholePicture, kCopyFlat);
}

std::string SmoothEdgeShader() {
    return fmt::format("{}{}#endif\n", kWholePicture, kSmoothEdge);
}

std::string LayOverShader() {
    return fmt::format("{}{}#endif\n", kWholePicture, kLayOver);
}

}  // namespace engine

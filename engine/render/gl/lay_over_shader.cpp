#include <string>

#include "engine/render/gl/shaders.h"

namespace engine {
namespace {

// One triangle over the whole picture. Blended over what is there: the picture's colours are premultiplied, as all
// the shaders write them.
constexpr std::string_view kLayOver = R"(
#ifdef VERTEX
void main() { gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0, 0.0, 1.0); }
#else
uniform sampler2D uTexture;
out vec4 result;

void main() { result = texelFetch(uTexture, ivec2(gl_FragCoord.xy), 0); }
#endif
)";

}  // namespace

std::string LayOverShader() {
    return std::string(kLayOver);
}

}  // namespace engine

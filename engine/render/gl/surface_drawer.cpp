/*
 * Draws meshes and the sky, picking for each mesh the program that does no more than its surface
 * needs. `Begin` comes first for each view: it fills the uniform block that the programs share and
 * remembers the eye, the air and whether there are shadows, which `Draw` then uses to choose.
 * Programs are built on first use and kept, so the first draw of a new combination takes longer.
 * Blending, culling and depth states are set anew by each draw, so none depends on the one before.
 */
#include "engine/render/gl/surface_drawer.h"

#include "engine/render/gl/shadow_map.h"

namespace engine {
namespace {

/// What a sun of intensity 1 adds to the ambient light.
constexpr float kSunShare = 0.56f;

// Squaring stands in for decoding sRGB, so 0.5 becomes 0.25. `Shaded` squares the surface's colour
// likewise and takes the root at the end.
Vec4 Linear(const Color& color) {
    return (color * color).ToVec4();
}

SceneBlock BlockFor(const View& view, const Lighting& lighting, const View* sunView) {
    const Air& air = lighting.air;
    const float texel = 1.0f / ShadowMap::kSize;
    return {
        .worldToClip = view.worldToClip,
        .worldToShadow = sunView ? sunView->worldToClip : Mat4(1),
        .eye = view.lens.orthographic ? Vec4(-view.Forward(), 0) : Vec4(view.pose.position, 1),
        .towardsSun = Vec4(lighting.sunRotation * -kForward, 0),
        .sunColor = Linear(lighting.sun.color) * (lighting.sun.intensity * kSunShare),
        .shadow = {lighting.sun.shadowStrength, texel, sunView ? 2 * sunView->lens.orthographicSize * texel : 0, 0},
        .ambientSky = Linear(air.ambientSky),
        .ambientGround = Linear(air.ambientGround),
        .rimColor = Linear(air.rim),
        .skyTop = air.skyTop.ToVec4(),
        .skyHorizon = air.skyHorizon.ToVec4(),
        .skyBottom = air.skyBottom.ToVec4(),
        .fog = {air.fogStart, 1 / std::max(air.fogEnd - air.fogStart, 1e-3f), air.hazeTop,
                -1 / std::max(air.hazeTop - air.hazeBottom, 1e-3f)},
    };
}

/// Whether no pixel of it could be fogged: all of it nearer than the fog's start and above the haze.
bool ClearOfFog(const SurfaceDraw& draw, const std::optional<Vec3>& eye, const Air& air) {
    if (draw.surface.fog == 0) return true;
    // Without an eye or bounds nothing can be ruled out, so the fog stays on.
    if (!eye || !draw.bounds) return false;
    // On each axis the farther side of the box counts, which together gives its farthest corner:
    // with the eye at 0 and a box from -1 to 3, that is 3.
    const Vec3 farthest = glm::max(glm::abs(*eye - draw.bounds->Min()), glm::abs(*eye - draw.bounds->Max()));
    return glm::length(farthest) <= air.fogStart && draw.bounds->Min().y >= air.hazeTop;
}

/// The object's pose without its scale, undone.
Mat4 WorldToPattern(const SurfaceDraw& draw) {
    if (draw.surface.mapping != TextureMapping::Object) return Mat4(1);
    const Mat4& toWorld = draw.placed.toWorld;
    // With axes of unit length the pattern follows the object's position and turn but not its
    // size: an object scaled by 2 shows twice as many tiles, not larger ones.
    const auto axis = [&](int index) { return Vec4(DirectionOf(Vec3(toWorld[index])), 0); };
    return glm::inverse(Mat4(axis(0), axis(1), axis(2), toWorld[3]));
}

}  // namespace

void SurfaceDrawer::Begin(const View& view, const Lighting& lighting, const View* sunView) {
    const SceneBlock block = BlockFor(view, lighting, sunView);
    // This also binds the buffer to the general uniform target, which the next line writes to.
    glBindBufferBase(GL_UNIFORM_BUFFER, GlProgram::kSceneBinding, _sceneBlock);
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
    _hasShadows = sunView != nullptr;
    _eye = view.lens.orthographic ? std::nullopt : std::optional(view.pose.position);
    _air = lighting.air;
}

const SurfaceDrawer::Program& SurfaceDrawer::UseProgramFor(const SurfaceDraw& draw) {
    // Shadows need light and projection needs a texture, so some indices never occur. A lit,
    // textured and fogged surface without shadows gets 1 + 4 + 16 = 21.
    const SurfaceFeatures features{.lit = draw.surface.lit,
                                   .shadowed = draw.surface.lit && draw.receivesShadows && _hasShadows,
                                   .textured = draw.texture != nullptr,
                                   .projected = draw.texture && draw.surface.mapping != TextureMapping::Mesh,
                                   .fogged = !ClearOfFog(draw, _eye, _air)};
    auto& program = _programs[features.Index()];
    if (!program) program.emplace(SurfaceShader(features));
    program->Use();
    return *program;
}

void SurfaceDrawer::Draw(const SurfaceDraw& draw) {
    const Surface& surface = draw.surface;
    const bool solid = surface.blend == SurfaceBlend::Solid;
    SetGlSwitch(GL_BLEND, !solid);
    SetGlSwitch(GL_CULL_FACE, !draw.IsTwoSided());
    glEnable(GL_DEPTH_TEST);
    // See-through surfaces are tested against depth but do not write it, so they cannot hide what
    // is drawn after them.
    glDepthMask(solid);
    glFrontFace(draw.placed.IsMirrored() ? GL_CCW : GL_CW);

    const Program& program = UseProgramFor(draw);
    const Mat3 normalToWorld = NormalMatrix(Mat3(draw.placed.toWorld));
    const Mat4 worldToPattern = WorldToPattern(draw);
    glUniformMatrix4fv(program.toWorld, 1, GL_FALSE, &draw.placed.toWorld[0][0]);
    glUniformMatrix3fv(program.normalToWorld, 1, GL_FALSE, &normalToWorld[0][0]);
    glUniformMatrix4fv(program.worldToPattern, 1, GL_FALSE, &worldToPattern[0][0]);
    glUniform4f(program.color, surface.color.r, surface.color.g, surface.color.b, surface.color.a);
    glUniform4f(program.tiling, surface.tiling.x, surface.tiling.y, surface.offset.x, surface.offset.y);
    glUniform4f(program.finish, surface.gloss, surface.rim, surface.glow, surface.saturation);
    glUniform4f(program.emission, surface.emission.r, surface.emission.g, surface.emission.b, surface.fog);
    glUniform2f(program.blend, solid ? 1 : 0, surface.blend == SurfaceBlend::Additive ? 0 : 1);
    if (draw.texture) _copies.Bind(*draw.texture);
    _copies.DrawSlot(*draw.placed.mesh, draw.slot);
}

void SurfaceDrawer::DrawSky(const View& view) {
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    // An orthographic view has only one direction, but still deserves a gradient.
    const Vec2 half = Lens{.fieldOfView = view.lens.fieldOfView}.HalfSizeAt(1, view.aspect);
    // Scales the screen's corners to half the view's size at distance 1 and turns them with the
    // camera, which gives rays in the world.
    const Mat3 rays(ComposeMatrix({}, view.pose.rotation, Vec3(half, 1)));
    _sky.Use();
    glUniformMatrix3fv(_skyRays, 1, GL_FALSE, &rays[0][0]);
    // The shader makes its corners from the vertex id, so the vertex array has no attributes to
    // feed.
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace engine

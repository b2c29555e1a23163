/*
 * Renders the depth of the shadow casters, as seen from the sun, into a square texture that
 * surface shaders compare against. `SunViewFor` derives the view, `Draw` renders through it, and
 * the same view must then reach the shaders' block, or lookups would miss. The map keeps a texture
 * unit of its own, so other code has to bind its textures elsewhere.
 */
#include "engine/render/gl/shadow_map.h"

#include "engine/render/gl/shaders.h"

namespace engine {

ShadowMap::ShadowMap(GpuCopies& copies) : _copies(copies), _program(ShadowShader()) {
    glActiveTexture(GL_TEXTURE0 + GlProgram::kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, _depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kSize, kSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes a lookup return the result of the depth comparison instead of the depth, as
    // `sampler2DShadow` requires.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glActiveTexture(GL_TEXTURE0 + GlProgram::kTextureUnit);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

View ShadowMap::SunViewFor(const View& camera, const Lighting& lighting) {
    // The lower limit keeps `texel` above zero, as the centre is divided by it. A distance of 50
    // gives a radius of 28, a reach of 84 and a texel of about 0.055.
    const float distance = std::max(lighting.sun.shadowDistance, 0.1f);
    const float radius = distance * 0.56f;
    const float reach = radius * 3;
    const float texel = 2 * radius / kSize;
    const Vec3 center =
        glm::inverse(lighting.sunRotation) * (camera.pose.position + camera.Forward() * distance / 2.0f);
    // Snaps in the sun's own axes, where texels lie, and then steps back by `reach` so that
    // casters between the sun and the visible area are caught too.
    const Vec3 position = glm::round(center / texel) * texel - kForward * reach;
    return {{lighting.sunRotation * position, lighting.sunRotation},
            {.orthographic = true, .orthographicSize = radius, .nearClip = 0, .farClip = reach + radius * 1.5f},
            1};
}

void ShadowMap::Draw(const View& sunView, std::span<const SurfaceDraw> casters) {
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, kSize, kSize);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    // Clearing depth obeys both the depth mask and the scissor test, so both are set before it.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    _program.Use();
    for (const SurfaceDraw& caster : casters) {
        const Mat4 toClip = sunView.worldToClip * caster.placed.toWorld;
        glUniformMatrix4fv(_toClip, 1, GL_FALSE, &toClip[0][0]);
        SetGlSwitch(GL_CULL_FACE, !caster.IsTwoSided());
        // Mirroring reverses the winding of triangles, and without the switch the wrong sides
        // would be culled.
        glFrontFace(caster.placed.IsMirrored() ? GL_CCW : GL_CW);
        _copies.DrawSlot(*caster.placed.mesh, caster.slot);
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, previous);
    // Another renderer in the same context may have taken the unit since.
    glActiveTexture(GL_TEXTURE0 + GlProgram::kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, _depth);
    glActiveTexture(GL_TEXTURE0 + GlProgram::kTextureUnit);
}

}  // namespace engine

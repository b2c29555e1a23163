/*
 * Keeps one or two line renderers in step with a rope. Skin changes set visibility, width,
 * material and alignment, and length changes set the number of points. Each late frame then writes
 * the current positions and pose. The point count set by the callbacks and the points sent each
 * frame both depend on UseOnlyEndpoints, so the two must change together.
 */
#include "game/fighters/rope/drawing/rope_line_renderer.h"

namespace game {
namespace {

const RegisterTypes<RopeLineRenderer> kTypes;

}  // namespace

void RopeLineRenderer::Describe(TypeBuilder<RopeLineRenderer>& type) {
    // Before the rope, to hear of its first skin.
    type.ExecutionOrder(-200);
    type.Field("_rope", &RopeLineRenderer::_rope);
    type.Field("_renderer", &RopeLineRenderer::_renderer);
    type.Field("_crossSectionedRenderer", &RopeLineRenderer::_crossSectionedRenderer);
}

void RopeLineRenderer::OnCreate() {
    _rope->LengthChanged.Subscribe(this, &RopeLineRenderer::OnLengthChanged);
    _rope->SkinChanged.Subscribe(this, &RopeLineRenderer::OnSkinChanged);
}

void RopeLineRenderer::OnSkinChanged(Rope& rope) {
    _renderer->Node().SetActive(Skin().LineRenderActive());
    _crossSectionedRenderer->Node().SetActive(Skin().LineRenderActive() && Skin().UseCrossSectionedLineRenderer());
    const RopeSkin::LineRendererData& settings = LineSettings();
    for (const Ref<LineRenderer>& line : {_renderer, _crossSectionedRenderer}) {
        line->SetWidthMultiplier(settings.Width);
        line->SetSharedMaterial(settings.Material);
        line->SetAlignment(settings.AlingWithRopeZ ? LineAlignment::TransformZ : LineAlignment::View);
        line->SetTextureMode(settings.TexureMode);
    }
    // The new skin may switch between endpoints and the full rope, which changes the point count
    // even though the length is the same.
    OnLengthChanged(rope);
}

void RopeLineRenderer::OnLengthChanged(Rope& rope) {
    // Rope::OnCreate raises LengthChanged before it sets the first skin, and the count below reads
    // the skin. The skin change that follows sets the count.
    if (!rope.CurrentSkin()) return;
    // A rope of length 10 needs 13 points, or 2 when only the endpoints are drawn.
    _renderer->SetPositionCount(RenderPointsLength());
    _crossSectionedRenderer->SetPositionCount(RenderPointsLength());
}

Quat RopeLineRenderer::LineRotation(const Vec3& direction) const {
    const Vec3 normal = LookRotation(direction) * kUp;
    // Turns z across the rope and y along it, since the first argument is the forward axis and the
    // second the up axis.
    const Quat rotation = LookRotation(normal, direction);
    return LineSettings().AlingWithRopeZ ? rotation * AngleAxis(LineSettings().ZRotationOffset, normal) : rotation;
}

void RopeLineRenderer::OnLateFrame() {
    if (!Skin().LineRenderActive()) return;
    std::span<const Vec3> points = Rope::GetRenderPositions(*_rope);
    // Copies the ends before points may be redirected to them. The array must live as long as the
    // span, up to the last SetPositions.
    const std::array ends{points.front(), points.back()};
    if (LineSettings().UseOnlyEndpoints) points = ends;

    const Quat rotation = LineRotation(Normalized(ends[0] - ends[1]));
    _renderer->Node().SetPose(ends[0], rotation);
    _renderer->SetPositions(points);
    if (!Skin().UseCrossSectionedLineRenderer()) return;
    // Multiplying on the right turns the second line a quarter about the first line's own y axis,
    // so the two cross.
    _crossSectionedRenderer->Node().SetPose(ends[0], rotation * AngleAxis(90, kUp));
    _crossSectionedRenderer->SetPositions(points);
}

}  // namespace game

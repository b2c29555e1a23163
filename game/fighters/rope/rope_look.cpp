/*
 * Turns the simulated chain into what is drawn. `UpdateLook` gathers points from the links and the
 * tied anchors, then sizes and turns the anchor models, and last bends the mesh along the same
 * points. These steps share `_renderPositions`, so their order matters. Widths, rotation and mesh
 * come from `_currentSkin`, so a skin must be set before the first update.
 */
#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"
#include "game/fighters/rope/drawing/three_d_rope_utility.h"
#include "game/fighters/rope/rope.h"

namespace game {
namespace {

/// The identity for points so close that the way between them would jitter.
Quat LookFromTo(const Vec3& from, const Vec3& to) {
    // The limit is on the squared length: points 0.05 apart give 0.0025 and the identity, points
    // 0.2 apart give 0.04 and a real direction.
    return LengthSquared(to - from) > 0.01f ? LookRotation(to - from) : Quat();
}

}  // namespace

void Rope::SetCurrentSkin(Ref<RopeSkin> skin) {
    _ropeRenderer->SetSharedMaterial(skin->RopeMaterial());
    _currentSkin = skin;
    _ropeRenderer->SetSharedMesh(skin->RopeMesh() ? skin->RopeMesh() : _defaultMesh);
    _ropeRenderer->Node().SetActive(skin->MeshRendererActive());
    // At once, or the old behaviour would undo on its way out what the new one has set up.
    if (_customBehaviour) DestroyNow(_customBehaviour->Node());
    if (skin->UseCustomBehaviour()) {
        _customBehaviour = Instantiate(*skin->CustomBehaviour(), &*_ropeModel);
        _customBehaviour->Init(*this);
    }
    // Raised last, so listeners find the new material, mesh and behaviour in place.
    SkinChanged.Raise(*this);
}

const Curve& Rope::CurrentWidthCurve() const {
    return _currentSkin->UseConstantWidth() ? _currentSkin->ConstantWidthCurve() : _dynamicWidthCurve;
}

float Rope::CurrentWidthMultiplier() const {
    return _currentSkin->UseConstantWidth() ? _currentSkin->ConstantWidthMultiplier() : _currentSkin->WidthMultiplier();
}

// With constant width, `config` plays no part; otherwise `t` plays none. A multiplier of 0.5 and
// an end of width 2 give a scale of 1.
float Rope::GetAnchorPointScale(const ConnectionConfig& config, const RopeSkin& skin, float t) {
    return skin.UseConstantWidth() ? skin.ConstantWidthCurve().Evaluate(t) * skin.ConstantWidthMultiplier()
                                   : skin.WidthMultiplier() * config.Width;
}

void Rope::UpdateDynamicWidth() {
    _dynamicWidthCurve = Curve({{0, PointA().Width}, {0.5f, _widthAtCenter}, {1, PointB().Width}});
}

std::span<const Vec3> Rope::GetRenderPositions(Rope& rope) {
    rope.UpdateRenderPositions();
    return rope._renderPositions;
}

void Rope::UpdateRenderPositions() {
    // Links start at slot 1, because slot 0 belongs to a rope end: five links fill slots 1 to 5.
    for (size_t i = 0; i < _chain.size(); ++i) _renderPositions[i + 1] = _chain[i]->Node().Position();
    if (!_currentConnection) return;
    for (const Point& end : _points) {
        const Ref<AnchorPoint> anchor = end.GetConnectedPoint(*_currentConnection).ConnectedAnchor;
        if (!anchor) continue;
        const Vec3 position = anchor->Node().Position();
        // Local z points from the anchor into the rope, so a positive depth moves the drawn end
        // back past the anchor and a negative one moves it inwards. At depth 0.2, with the next
        // point straight along z, the end lies 0.2 behind.
        _renderPositions[RenderIndex(end)] =
            position + LookFromTo(position, NextRenderPoint(end)) * Vec3(0, 0, -end.GetFinalConnectionDepth(*this));
    }
}

// Needs a current connection, which the caller checks, and fresh render positions.
void Rope::UpdateAnchorModels() {
    for (const Point& end : _points) {
        const Ref<AnchorPoint> anchor = end.GetConnectedPoint(*_currentConnection).ConnectedAnchor;
        if (!anchor) continue;
        anchor->Model().SetLocalScale(Vec3(GetRopeWidthAtTime(end.TimeAtRope)));
        if (_currentSkin->RotateAnchorPoints())
            anchor->Model().SetRotation(LookFromTo(NextRenderPoint(end), _renderPositions[RenderIndex(end)]));
    }
}

void Rope::UpdateLook() {
    UpdateRenderPositions();
    if (_currentConnection) {
        UpdateAnchorModels();
        // The deformer's own turn is all yaw, about the rope's axis.
        _ropeDeformer->Node().SetLocalRotation(AngleAxis(_currentSkin->TargetRendererYLocalRotation(), kUp));
    }
    if (!_currentSkin->MeshRendererActive()) return;
    ThreeDRopeUtility::UpdateDeformer(_renderPositions, *_ropeModel, *_ropeDeformer, CurrentWidthCurve(),
                                      _3dWidthMutliplier * CurrentWidthMultiplier());
}

}  // namespace game

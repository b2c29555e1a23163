#pragma once

#include "engine/render/renderers/line_renderer.h"
#include "game/fighters/rope/rope.h"

namespace game {

/// Draws a rope as a line, or as two that cross, when its skin asks for that. Each line has an object of its own.
class RopeLineRenderer : public Component {
public:
    static void Describe(TypeBuilder<RopeLineRenderer>& type);

    void OnCreate() override;
    void OnLateFrame() override;

private:
    const RopeSkin& Skin() const { return *_rope->CurrentSkin(); }
    const RopeSkin::LineRendererData& LineSettings() const { return Skin().LineRendererSettings(); }
    int RenderPointsLength() const { return LineSettings().UseOnlyEndpoints ? 2 : _rope->RenderLength(); }
    Quat LineRotation(const Vec3& direction) const;

    void OnSkinChanged(Rope& rope);
    void OnLengthChanged(Rope& rope);

    Ref<Rope> _rope;
    Ref<LineRenderer> _renderer;
    Ref<LineRenderer> _crossSectionedRenderer;
};

}  // namespace game

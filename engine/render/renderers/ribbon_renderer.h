#pragma once

#include "engine/base/math/curve.h"
#include "engine/base/math/gradient.h"
#include "engine/render/renderers/renderer.h"

namespace engine {

enum class LineAlignment {
    /// Faces the camera.
    View,
    /// Faces along its object's z axis.
    TransformZ,
};

/// How u runs along a ribbon: once over the whole of it, once a metre, or once from each point to the next.
enum class LineTextureMode { Stretch, Tile, PerSegment };

/// What lines and trails share: a strip through points in the world, seen from both sides. In a lit material it is
/// shaded as if it were round. Its width and colours are given from its first point (0) to its last (1).
class RibbonRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<RibbonRenderer>& type);

    /// In metres, whatever the object's scale.
    float WidthMultiplier() const { return _width; }
    void SetWidthMultiplier(float width) { _width = width; }
    void SetWidthCurve(Curve curve) { _widthCurve = std::move(curve); }
    void SetColors(Gradient colors) { _colors = std::move(colors); }
    LineAlignment Alignment() const { return _alignment; }
    void SetAlignment(LineAlignment alignment) { _alignment = alignment; }
    LineTextureMode TextureMode() const { return _textureMode; }
    void SetTextureMode(LineTextureMode mode) { _textureMode = mode; }

    Bounds WorldBounds() const override;
    PlacedMesh CurrentShape(const View& view, MeshData& scratch) const override;

protected:
    RibbonRenderer() { SetCastsShadows(false); }

    virtual size_t PointCount() const = 0;
    virtual Vec3 WorldPoint(size_t index) const = 0;

private:
    float WidthAt(float share) const { return _width * (_widthCurve.IsEmpty() ? 1 : _widthCurve.Evaluate(share)); }
    float Length() const;

    float _width = 0.1f;
    /// Without keys the width is even.
    Curve _widthCurve;
    Gradient _colors;
    LineAlignment _alignment = LineAlignment::View;
    LineTextureMode _textureMode = LineTextureMode::Stretch;
};

}  // namespace engine

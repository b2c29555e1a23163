#pragma once

#include "engine/render/renderers/ribbon_renderer.h"

namespace engine {

/// A ribbon through a list of positions, which are in world space unless content says otherwise.
class LineRenderer : public RibbonRenderer {
public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    int PositionCount() const { return static_cast<int>(_positions.size()); }
    /// New positions are at the origin.
    void SetPositionCount(int count);
    std::span<const Vec3> Positions() const { return _positions; }
    /// Replaces them all, and so sets their count too.
    void SetPositions(std::span<const Vec3> positions) { _positions.assign(positions.begin(), positions.end()); }

private:
    size_t PointCount() const override { return _positions.size(); }
    Vec3 WorldPoint(size_t index) const override;

    std::vector<Vec3> _positions;
    bool _worldSpace = true;
};

}  // namespace engine

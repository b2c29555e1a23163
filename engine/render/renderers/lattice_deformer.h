#pragma once

#include <vector>

#include "engine/render/mesh/placed_mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// Bends the mesh of the `MeshRenderer` that names it. The mesh's own bounds are stretched over a grid of control
/// points in the deformer's local space: straight between them along x and z, and in a smooth curve along y.
class LatticeDeformer : public Component {
public:
    LatticeDeformer() { GenerateControlPoints({2, 2, 2}); }

    glm::ivec3 Resolution() const { return _resolution; }
    /// Spreads that many control points evenly over the cube from -0.5 to 0.5. Throws `RangeFailure` below one each
    /// way.
    void GenerateControlPoints(const glm::ivec3& resolution);
    /// Both throw `RangeFailure` outside the grid.
    Vec3 ControlPoint(int x, int y, int z) const { return _points[IndexOf(x, y, z)]; }
    void SetControlPoint(int x, int y, int z, const Vec3& point) { _points[IndexOf(x, y, z)] = point; }

    Bounds WorldBounds() const;
    /// Writes the bent copy of `source` to `target`.
    PlacedMesh Deform(const MeshData& source, MeshData& target) const;

private:
    struct Sample {
        Vec3 position;
        /// How the position changes with each of the three coordinates.
        Mat3 slopes{0};
    };

    size_t IndexOf(int x, int y, int z) const;
    /// Rows beyond the ends continue the last step.
    Vec3 RowPoint(int x, int y, int z) const;
    Sample SampleAt(const Vec3& share) const;

    glm::ivec3 _resolution;
    std::vector<Vec3> _points;
};

}  // namespace engine

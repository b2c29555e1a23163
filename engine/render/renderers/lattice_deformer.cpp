/*
 * Bends a mesh by turning each vertex into a share of the mesh's bounds, from 0 to 1 along each
 * axis, and looking that share up in a grid of control points. Deform drives this: SampleAt finds
 * the cell and blends four curves along y, and RowPoint supplies their points, with invented rows
 * past the ends. The slopes from the same sample turn the normals. The grid is one flat array in
 * which x runs fastest, then y, then z, and the constructor fills it, so lookups can count on at
 * least one point.
 */
#include "engine/render/renderers/lattice_deformer.h"

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

const RegisterTypes<LatticeDeformer> kTypes;

}  // namespace

void LatticeDeformer::GenerateControlPoints(const glm::ivec3& resolution) {
    if (std::min({resolution.x, resolution.y, resolution.z}) < 1)
        throw RangeFailure("A lattice needs a point each way");
    _resolution = resolution;
    _points.resize(static_cast<size_t>(resolution.x) * resolution.y * resolution.z);
    // An axis with a single point divides by 1 instead of 0, which puts that point at -0.5. Three
    // points give 2 steps and the coordinates -0.5, 0 and 0.5.
    const Vec3 steps = glm::max(resolution - 1, 1);
    for (int z = 0; z < resolution.z; ++z) {
        for (int y = 0; y < resolution.y; ++y) {
            for (int x = 0; x < resolution.x; ++x) SetControlPoint(x, y, z, Vec3(x, y, z) / steps - 0.5f);
        }
    }
}

size_t LatticeDeformer::IndexOf(int x, int y, int z) const {
    if (std::min({x, y, z}) < 0 || x >= _resolution.x || y >= _resolution.y || z >= _resolution.z) {
        throw RangeFailure("{} has no control point ({}, {}, {})", ToString(), x, y, z);
    }
    // In a grid of 2 x 3 x 2, point (1, 2, 1) has index (1 * 3 + 2) * 2 + 1 = 11, the last of 12.
    return (static_cast<size_t>(z) * _resolution.y + y) * _resolution.x + x;
}

Bounds LatticeDeformer::WorldBounds() const {
    Bounds bounds{_points.front(), {}};
    for (const Vec3& point : _points) bounds.Encapsulate(point);
    return bounds.Transformed(Node().LocalToWorld());
}

Vec3 LatticeDeformer::RowPoint(int x, int y, int z) const {
    const auto at = [&](int row) {
        // The clamp lets an axis with one point work: both sides of its cell then read that same
        // point.
        const glm::ivec3 index = glm::clamp({x, row, z}, glm::ivec3(0), _resolution - 1);
        return _points[(index.z * _resolution.y + index.y) * _resolution.x + index.x];
    };
    const int last = _resolution.y - 1;
    // Heights 0 and 1 in a grid of two rows give -1 for row -1 and 2 for row 2, which keeps the
    // curve between them a straight line.
    return y < 0 ? 2.0f * at(0) - at(1) : y > last ? 2.0f * at(last) - at(last - 1) : at(y);
}

LatticeDeformer::Sample LatticeDeformer::SampleAt(const Vec3& share) const {
    const Vec3 steps = glm::max(_resolution - 1, 1);
    // A share of 1 belongs to the end of the last cell, not to a cell beyond it: with 2 steps the
    // cell is 1 and t is 1.
    const Vec3 cell = glm::clamp(glm::floor(share * steps), Vec3(0), steps - 1.0f);
    const Vec3 t = share * steps - cell;
    const glm::ivec3 first(ToInt(cell.x), ToInt(cell.y), ToInt(cell.z));
    Sample sample;
    for (const auto& [dx, dz] : {std::pair(0, 0), {1, 0}, {0, 1}, {1, 1}}) {
        // A cubic through the cell's edge along y, with the slopes that the rows before and after suggest.
        const auto row = [&, dx = dx, dz = dz](int dy) { return RowPoint(first.x + dx, first.y + dy, first.z + dz); };
        const Vec3 before = row(-1), from = row(0), to = row(1), after = row(2);
        const Vec3 linear = (to - before) * 0.5f;
        const Vec3 cubic = (after - before) * 0.5f + (from - to) * 1.5f;
        const Vec3 square = to - from - linear - cubic;
        const Vec3 point = from + (linear + (square + cubic * t.y) * t.y) * t.y;
        const float wx = dx ? t.x : 1 - t.x, wz = dz ? t.z : 1 - t.z;
        sample.position += point * (wx * wz);
        // The weight along x changes by plus or minus wz per cell, and the factor steps.x turns
        // that into a change per share.
        sample.slopes[0] += point * ((dx ? wz : -wz) * steps.x);
        sample.slopes[1] += (linear + (square * 2.0f + cubic * (3 * t.y)) * t.y) * (wx * wz * steps.y);
        sample.slopes[2] += point * ((dz ? wx : -wx) * steps.z);
    }
    return sample;
}

PlacedMesh LatticeDeformer::Deform(const MeshData& source, MeshData& target) const {
    target.CopySurface(source);
    // A flat mesh has no size along one axis, and the floor avoids dividing by zero there.
    const Vec3 size = glm::max(source.bounds.size, 1e-6f);
    for (MeshVertex& vertex : target.vertices) {
        const Sample sample = SampleAt((vertex.position - source.bounds.Min()) / size);
        vertex.position = sample.position;
        // The slopes are per share of the bounds, not per unit of the mesh. Positions were divided
        // by the size, so normals have to be multiplied by it.
        vertex.normal = DirectionOf(NormalMatrix(sample.slopes) * (vertex.normal * size));
    }
    // A lattice that mirrors the mesh also reverses the winding of its triangles. The slopes at
    // the centre decide this for the whole mesh.
    if (glm::determinant(SampleAt(Vec3(0.5f)).slopes) < 0) target.TurnInsideOut();
    return {&target, Node().LocalToWorld()};
}

}  // namespace engine

/*
 * Empties, copies, joins and measures triangles in main memory. Triangles are added through
 * `Slot`, which throws away the slots' bounds, so `MeasureBounds` has to come after the last
 * change. Indices count from the start of the vertex list, so `Append` shifts those it adds by the
 * number of vertices already there.
 */
#include "engine/render/mesh/mesh_data.h"

namespace engine {

void MeshData::Clear() {
    vertices.clear();
    bones.clear();
    blendShapes.clear();
    bounds = {};
    slotBounds.clear();
    for (auto& slot : _slots) slot.clear();
    _slotCount = 0;
    ++_version;
}

void MeshData::CopySurface(const MeshData& source) {
    Clear();
    vertices = source.vertices;
    // The count is read before `Slot` raises it, so each round adds the next slot.
    for (const auto& indices : source.Slots()) Slot(_slotCount) = indices;
}

std::vector<uint32_t>& MeshData::Slot(size_t slot) {
    slotBounds.clear();
    _slotCount = std::max(_slotCount, slot + 1);
    if (_slots.size() < _slotCount) _slots.resize(_slotCount);
    return _slots[slot];
}

size_t MeshData::TriangleCount() const {
    size_t count = 0;
    for (const auto& indices : Slots()) count += indices.size() / 3;
    return count;
}

void MeshData::Append(const MeshData& source, const Mat4& matrix) {
    const auto first = static_cast<uint32_t>(vertices.size());
    const Mat3 normalMatrix = NormalMatrix(Mat3(matrix));
    for (MeshVertex vertex : source.vertices) {
        vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
        vertex.normal = DirectionOf(normalMatrix * vertex.normal);
        vertices.push_back(vertex);
    }
    // A mirroring matrix would turn the triangles' fronts to the back, so two corners change
    // places: {0, 1, 2} is added as {0, 2, 1}.
    const size_t second = glm::determinant(Mat3(matrix)) < 0 ? 2 : 1;
    for (size_t slot = 0; slot < source._slotCount; ++slot) {
        const auto& from = source._slots[slot];
        auto& to = Slot(slot);
        for (size_t i = 0; i < from.size(); i += 3) {
            to.insert(to.end(), {first + from[i], first + from[i + second], first + from[i + 3 - second]});
        }
    }
}

void MeshData::TurnInsideOut() {
    for (auto& indices : _slots) {
        for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
    }
}

void MeshData::MeasureBounds() {
    // Round 0 measures the vertices without a bone. Where a round finds none, `min` stays above
    // `max` and the bounds are left at their default.
    for (size_t bone = 0; bone <= bones.size(); ++bone) {
        Vec3 min(kInfinity);
        Vec3 max(-kInfinity);
        for (const MeshVertex& vertex : vertices) {
            if (vertex.bone != bone) continue;
            min = glm::min(min, vertex.position);
            max = glm::max(max, vertex.position);
        }
        (bone == 0 ? bounds : bones[bone - 1].bounds) = min.x <= max.x ? Bounds::FromMinMax(min, max) : Bounds{};
    }
    slotBounds.clear();
    // Vertices of different bones lie in different spaces, so one box around a slot would mean
    // nothing.
    if (!bones.empty()) return;
    for (const auto& indices : Slots()) {
        Vec3 min(kInfinity);
        Vec3 max(-kInfinity);
        for (const uint32_t index : indices) {
            min = glm::min(min, vertices[index].position);
            max = glm::max(max, vertices[index].position);
        }
        slotBounds.push_back(min.x <= max.x ? Bounds::FromMinMax(min, max) : Bounds{});
    }
}

Mat3 NormalMatrix(const Mat3& matrix) {
    // Cofactors rather than the inverse, which a flattened matrix does not have.
    const Mat3 cofactors(glm::cross(matrix[1], matrix[2]), glm::cross(matrix[2], matrix[0]),
                         glm::cross(matrix[0], matrix[1]));
    // The dot product is the determinant. Its sign matters when mirroring: for a scale of {-1, 1,
    // 1} the cofactors are {1, -1, -1}, and the sign turns them into {-1, 1, 1}, which keeps
    // normals pointing outwards.
    return cofactors * Sign(glm::dot(matrix[0], cofactors[0]));
}

}  // namespace engine

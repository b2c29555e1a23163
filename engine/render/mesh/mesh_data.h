#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/math/bounds.h"
#include "engine/render/bitmap.h"

namespace engine {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    PackedColor color;
    /// How much of its colour the surface gives off by itself, 0..255.
    uint8_t glow = 0;
    /// Scales the material's gloss: `kPlainGloss` leaves it as it is.
    uint8_t gloss = kPlainGloss;
    /// 0 for none, otherwise one more than an index into `MeshData::bones`. The position is in that bone's space.
    uint16_t bone = 0;

    static constexpr uint8_t kPlainGloss = 64;
};

/// Where some vertices go when a blend shape is at its full weight.
struct BlendShape {
    struct Shift {
        uint32_t vertex;
        Vec3 position;
        Vec3 normal;
    };

    std::string name;
    std::vector<Shift> shifts;
};

struct MeshBone {
    std::string name;
    /// Of the vertices bound to it, in its own space.
    Bounds bounds;
};

/// Triangles in main memory. A triangle is clockwise when seen from its front.
class MeshData : public Trackable {
public:
    /// Empties it, keeping its memory.
    void Clear();
    /// Becomes a copy of the vertices and triangles of `source`, without its bones and blend shapes.
    void CopySurface(const MeshData& source);

    /// The triangles that are drawn with one material, three indices each. A missing slot is added.
    std::vector<uint32_t>& Slot(size_t slot);
    std::span<const std::vector<uint32_t>> Slots() const { return std::span(_slots).first(_slotCount); }
    size_t TriangleCount() const;

    /// Adds the vertices of `source`, moved by `matrix`, and its triangles, each to the slot that it is in.
    void Append(const MeshData& source, const Mat4& matrix);
    void TurnInsideOut();
    /// Sets `bounds`, and those of the bones and slots, from the vertices.
    void MeasureBounds();

    /// Rises with `Clear` and `CopySurface`. What the graphics card holds is replaced when it does.
    uint32_t Version() const { return _version; }

    std::vector<MeshVertex> vertices;
    std::vector<MeshBone> bones;
    std::vector<BlendShape> blendShapes;
    /// Of the vertices that are bound to no bone.
    Bounds bounds;
    /// Of the vertices of each slot, as last measured; empty for a mesh with bones or one changed since.
    std::vector<Bounds> slotBounds;

private:
    /// Those from `_slotCount` on are empty, and kept for their memory.
    std::vector<std::vector<uint32_t>> _slots;
    size_t _slotCount = 0;
    uint32_t _version = 1;
};

/// What turns normals when `matrix` moves points, also under uneven or mirroring scale. Its results need normalising.
Mat3 NormalMatrix(const Mat3& matrix);

/// The direction of `v` however short it is; zero for zero.
inline Vec3 DirectionOf(const Vec3& v) {
    return v * (1 / std::sqrt(glm::dot(v, v) + 1e-36f));
}

}  // namespace engine

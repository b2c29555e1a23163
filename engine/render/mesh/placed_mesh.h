#pragma once

#include "engine/render/mesh/mesh_data.h"

namespace engine {

/// Triangles at a place in the world, as they are at one moment. Not to be kept.
struct PlacedMesh {
    bool IsMirrored() const { return glm::determinant(Mat3(toWorld)) < 0; }

    /// Null when there is nothing to draw.
    const MeshData* mesh = nullptr;
    Mat4 toWorld{1};
    /// Seen from both sides, whatever the material says.
    bool twoSided = false;
};

}  // namespace engine

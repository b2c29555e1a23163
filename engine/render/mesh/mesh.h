#pragma once

#include <optional>

#include "engine/render/mesh/mesh_data.h"
#include "engine/render/mesh/mesh_piece.h"
#include "engine/scene/asset.h"

namespace engine {

/// A model composed of pieces. Its triangles are made when first asked for, and need no graphics context.
class Mesh : public Asset {
public:
    static void Describe(TypeBuilder<Mesh>& type);

    /// The group that holds all its pieces.
    const MeshPiece& Root() const { return _root; }
    void SetPieces(std::vector<MeshPiece> pieces);

    /// A mesh whose pieces make no sense logs why, once, and is empty.
    const MeshData& Data() const;

private:
    MeshPiece _root;
    mutable std::optional<MeshData> _data;
};

}  // namespace engine

#pragma once

#include "engine/render/mesh/mesh_data.h"
#include "engine/render/mesh/mesh_piece.h"
#include "engine/render/mesh/shapes/contour.h"

namespace engine {

/// The piece's own shape about its origin: white, in slot 0, and without the pieces inside it.
/// Throws `ArgumentFailure` when its measures make no shape.
MeshData BuildShape(const MeshPiece& piece, const Tessellation& tessellation);

}  // namespace engine

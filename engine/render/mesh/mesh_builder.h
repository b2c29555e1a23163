#pragma once

#include "engine/render/mesh/mesh_data.h"
#include "engine/render/mesh/mesh_piece.h"

namespace engine {

/// The triangles of a piece and of all inside it. Bones and blend shapes are numbered in the order they are first
/// named. Throws `ArgumentFailure` for a piece that makes no sense.
MeshData BuildMesh(const MeshPiece& root);

}  // namespace engine

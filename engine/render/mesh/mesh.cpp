/*
 * Builds a mesh's triangles from its pieces on demand and keeps them until the pieces are
 * replaced.
 */
#include "engine/render/mesh/mesh.h"

#include "engine/base/log.h"
#include "engine/render/mesh/mesh_builder.h"

namespace engine {
namespace {

const RegisterTypes<Mesh> kTypes;

}  // namespace

void Mesh::Describe(TypeBuilder<Mesh>& type) {
    type.InnerField<&Mesh::_root, &MeshPiece::pieces>("pieces");
    type.InnerField<&Mesh::_root, &MeshPiece::detail>("detail");
}

void Mesh::SetPieces(std::vector<MeshPiece> pieces) {
    _root.pieces = std::move(pieces);
    // What `Data` returned before is destroyed here, so no reference to it may be kept across this
    // call.
    _data.reset();
}

const MeshData& Mesh::Data() const {
    if (_data) return *_data;
    try {
        _data.emplace(BuildMesh(_root));
    } catch (const Failure& failure) {
        Log::Error("The mesh {} cannot be built: {}", Name(), failure.what());
        // The empty result is kept too, so a failed build is not tried again until `SetPieces`.
        _data.emplace();
    }
    return *_data;
}

}  // namespace engine

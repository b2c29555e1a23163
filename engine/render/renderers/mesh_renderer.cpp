/*
 * Supplies one mesh for drawing, either at the object's own matrix or bent by a deformer, which
 * then decides the bounds and the placement too.
 */
#include "engine/render/renderers/mesh_renderer.h"

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

const RegisterTypes<MeshRenderer> kTypes;

}  // namespace

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>();
    type.Field("mesh", &MeshRenderer::_mesh);
    type.Field("deformer", &MeshRenderer::_deformer);
    type.Shorthand("mesh");
}

Bounds MeshRenderer::WorldBounds() const {
    if (_deformer) return _deformer->WorldBounds();
    return (_mesh ? _mesh->Data().bounds : Bounds{}).Transformed(Node().LocalToWorld());
}

PlacedMesh MeshRenderer::CurrentMesh(MeshData& scratch) const {
    if (!_mesh) return {};
    // Without a deformer the result points straight at the shared mesh, and scratch stays
    // untouched.
    return _deformer ? _deformer->Deform(_mesh->Data(), scratch) : PlacedMesh{&_mesh->Data(), Node().LocalToWorld()};
}

}  // namespace engine

#pragma once

#include "engine/render/mesh/mesh.h"
#include "engine/render/renderers/lattice_deformer.h"
#include "engine/render/renderers/renderer.h"

namespace engine {

/// Draws a mesh at its object's pose or, when it has a deformer, wherever that bends it to.
class MeshRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    Ref<Mesh> SharedMesh() const { return _mesh; }
    virtual void SetSharedMesh(Ref<Mesh> mesh) { _mesh = mesh; }
    void SetDeformer(Ref<LatticeDeformer> deformer) { _deformer = deformer; }

    /// Its triangles as they are now, which are the same from every side.
    virtual PlacedMesh CurrentMesh(MeshData& scratch) const;

    Bounds WorldBounds() const override;
    PlacedMesh CurrentShape(const View&, MeshData& scratch) const final { return CurrentMesh(scratch); }

protected:
    size_t TriangleSlotCount() const override { return _mesh ? _mesh->Data().Slots().size() : 0; }

private:
    Ref<Mesh> _mesh;
    Ref<LatticeDeformer> _deformer;
};

}  // namespace engine

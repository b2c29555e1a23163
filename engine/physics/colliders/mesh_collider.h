#pragma once

#include "engine/physics/colliders/collider.h"
#include "engine/render/mesh/mesh.h"

namespace engine {

/// A close convex wrap of a mesh: hollows are filled in. For a hollow thing, use several colliders.
/// Without any vertices it is a speck at its centre.
class MeshCollider final : public Collider {
public:
    static void Describe(TypeBuilder<MeshCollider>& type);

    /// None after `SetGeometry`.
    Mesh* GetMesh() const { return _mesh.Get(); }
    void SetMesh(Mesh* mesh);
    /// Takes a copy of geometry that was made at run time, such as meshes combined with `MeshData::Append`.
    void SetGeometry(const MeshData& geometry);

private:
    simulation::Solid MakeSolid(const Vec3& scale) const override;
    Vec3 SolidCenter() const override;

    /// The mesh's, or the copy.
    const MeshData& Geometry() const { return _mesh ? _mesh->Data() : _geometry; }

    Ref<Mesh> _mesh;
    MeshData _geometry;
};

}  // namespace engine

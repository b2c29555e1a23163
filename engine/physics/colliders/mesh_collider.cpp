/*
 * Wraps a mesh, or a copied piece of geometry, in a convex hull. The hull is built around the
 * middle of the geometry's bounds, and SolidCenter adds that offset back.
 */
#include "engine/physics/colliders/mesh_collider.h"

#include <vector>

#include "engine/physics/simulation/solid.h"

namespace engine {
namespace {

const RegisterTypes<MeshCollider> kTypes;

}  // namespace

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
    type.Base<Collider>();
    type.Field("_mesh", &MeshCollider::_mesh);
}

void MeshCollider::SetMesh(Mesh* mesh) {
    _mesh = mesh;
    _geometry.Clear();
    NoteShapeChanged();
}

void MeshCollider::SetGeometry(const MeshData& geometry) {
    // Geometry() prefers a mesh, so it must go for the copy to be used.
    _mesh = nullptr;
    _geometry.CopySurface(geometry);
    // Both MakeSolid and SolidCenter rely on these bounds.
    _geometry.MeasureBounds();
    NoteShapeChanged();
}

simulation::Solid MeshCollider::MakeSolid(const Vec3& scale) const {
    const MeshData& geometry = Geometry();
    std::vector<Vec3> points;
    points.reserve(geometry.vertices.size());
    // Vertices from 2 to 6 along x become -2 to 2, before scaling.
    for (const MeshVertex& vertex : geometry.vertices)
        points.push_back((vertex.position - geometry.bounds.center) * scale);
    return simulation::Solid::Hull(points);
}

Vec3 MeshCollider::SolidCenter() const {
    return Center() + Geometry().bounds.center;
}

}  // namespace engine

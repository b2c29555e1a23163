/*
 * Turns a batch of instances into one mesh in world space, so that it can be drawn as a single
 * placed mesh. `ExpandInstances` copies the batch's mesh once per instance, placed by `ToWorld`
 * and tinted, while `BoundsOf` encloses the batch without needing a view. A batch that names no
 * mesh falls back on the shared quad, and with no material either on the soft dot.
 */
#include "engine/render/view/instances.h"

#include "engine/base/run_scoped.h"
#include "engine/render/material/material.h"
#include "engine/render/mesh/mesh.h"
#include "engine/render/mesh/shapes/sweeps.h"
#include "engine/render/texture/texture.h"

namespace engine {
namespace {

/// What a batch is drawn with when it names nothing.
struct Defaults {
    Defaults() {
        // `BoundsOf` reads these bounds for batches without a mesh.
        quad.MeasureBounds();
        dot->SetLayers({64, 64}, {{.shape = LayerShape::Circle, .soft = 0.3f}});
    }

    MeshData quad = Quad({1, 1});
    Ref<Texture> dot = CreateAsset<Texture>();
};

RunScoped<Defaults> sDefaults;

const MeshData& MeshOf(const InstanceBatch& batch) {
    return batch.mesh ? batch.mesh->Data() : sDefaults->quad;
}

Mat4 ToWorld(const DrawInstance& instance, InstanceFacing facing, const View& view) {
    if (facing == InstanceFacing::World) return ComposeMatrix(instance.position, instance.rotation, instance.size);
    const Vec3 along = Normalized(instance.stretch);
    if (facing == InstanceFacing::Camera || along == Vec3(0)) {
        return ComposeMatrix(instance.position, view.pose.rotation * instance.rotation, instance.size);
    }
    // A stretched instance keeps its up axis along the stretch and turns only about it to face the
    // viewer. Its length grows too: size 1 with a stretch of 3 becomes 4.
    const Vec3 away = ProjectOnPlane(-view.TowardsViewer(instance.position), along);
    return ComposeMatrix(instance.position, LookRotation(away, along),
                         instance.size + kUp * glm::length(instance.stretch));
}

}  // namespace

Bounds BoundsOf(const InstanceBatch& batch) {
    const Bounds& one = MeshOf(batch).bounds;
    // The farthest the mesh can reach from its origin, so the box holds however an instance is
    // turned. A radius of 0.5, size 2 and stretch 1 give a side of 3.
    const float radius = glm::length(glm::abs(one.center) + one.Extents());
    // The batch must hold at least one instance.
    Bounds bounds{batch.instances.front().position, {}};
    for (const DrawInstance& instance : batch.instances) {
        const Vec3 size = glm::abs(instance.size);
        const float longest = std::max({size.x, size.y, size.z}) + glm::length(instance.stretch);
        bounds.Encapsulate(Bounds{instance.position, Vec3(2 * radius * longest)});
    }
    return bounds;
}

Surface LookOf(const InstanceBatch& batch) {
    if (batch.material) return batch.material->Look();
    return batch.mesh ? Surface() : Surface{.texture = sDefaults->dot, .lit = false, .blend = SurfaceBlend::Alpha};
}

PlacedMesh ExpandInstances(const InstanceBatch& batch, const View& view, MeshData& target) {
    const MeshData& one = MeshOf(batch);
    target.Clear();
    for (const DrawInstance& instance : batch.instances) {
        target.Append(one, ToWorld(instance, batch.facing, view));
        for (MeshVertex& vertex : std::span(target.vertices).last(one.vertices.size())) {
            vertex.color = vertex.color.Unpacked() * instance.color;
        }
    }
    // The result points into `target`, which must outlive it and stay unchanged while it is in
    // use.
    return {.mesh = &target, .twoSided = !batch.mesh};
}

}  // namespace engine

#pragma once

#include <vector>

#include "engine/base/math/ray.h"
#include "engine/base/random.h"
#include "engine/render/renderers/mesh_renderer.h"

namespace engine {

enum class ParticleShapeKind {
    /// Outwards in every direction.
    Sphere,
    /// Outwards, on the side of z.
    Hemisphere,
    /// From a disc, within `angle` of z.
    Cone,
    /// Outwards in the xy plane.
    Circle,
    /// From within `size`, along z.
    Box,
    /// From the surface that `source` has at that moment, along its normals.
    MeshRenderer,
};

/// Where particles are born and which way they set off, in the space of the system's object. In content, a bare name
/// stands for `kind`.
struct ParticleShape {
    static void Describe(TypeBuilder<ParticleShape>& type);

    ParticleShapeKind kind = ParticleShapeKind::Sphere;
    float radius = 0;
    /// Born at the radius, rather than anywhere within it.
    bool shell = false;
    float angle = 25;
    Vec3 size{1};
    Ref<MeshRenderer> source;
};

/// Draws birthplaces from a shape, evenly. It keeps its memory from one use to the next.
class ShapeSampler {
public:
    /// Looks at the shape where it is now. False when nothing can be born: a mesh source that is missing or empty.
    bool Prepare(const ParticleShape& shape, const SceneObject& emitter);
    /// In world space. Only straight after `Prepare`, whose arguments must still exist.
    Ray Sample(RandomGenerator& random) const;

private:
    struct Face {
        const uint32_t* corners;
        /// Of this face and all before it.
        float summedArea;
    };

    void MeasureFaces();
    Ray SampleVolume(RandomGenerator& random) const;
    Ray SampleSurface(RandomGenerator& random) const;

    const ParticleShape* _shape = nullptr;
    const SceneObject* _emitter = nullptr;
    MeshData _scratch;
    PlacedMesh _surface;
    std::vector<Face> _faces;
};

}  // namespace engine

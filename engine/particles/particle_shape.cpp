/*
 * Turns a described shape into world-space rays, each a birthplace and a heading. Prepare
 * remembers the shape and the emitter and, for a mesh source, lists its triangles with running
 * area totals. Sample then either blends a point on one of those triangles or draws from a simple
 * volume in the emitter's space and converts it. The listed faces point into the mesh's index
 * lists, so they hold only while that mesh stays as it was.
 */
#include "engine/particles/particle_shape.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Drawing the cosine evenly covers the cap of the sphere evenly, where an even angle would crowd
// the axis. At 60 degrees it lies between 0.5 and 1.
Vec3 DirectionInCone(float degrees, const Vec2& around, RandomGenerator& random) {
    const float cosine = random.Range(std::cos(degrees * kDegreesToRadians), 1);
    return {around * std::sqrt(std::max(1 - cosine * cosine, 0.0f)), cosine};
}

}  // namespace

void ParticleShape::Describe(TypeBuilder<ParticleShape>& type) {
    type.Field("kind", &ParticleShape::kind).Field("radius", &ParticleShape::radius);
    type.Field("shell", &ParticleShape::shell).Field("angle", &ParticleShape::angle);
    type.Field("size", &ParticleShape::size).Field("source", &ParticleShape::source);
    type.Shorthand("kind");
}

bool ShapeSampler::Prepare(const ParticleShape& shape, const SceneObject& emitter) {
    _shape = &shape;
    _emitter = &emitter;
    if (shape.kind != ParticleShapeKind::MeshRenderer) return true;
    _surface = shape.source ? shape.source->CurrentMesh(_scratch) : PlacedMesh{};
    _faces.clear();
    if (_surface.mesh) MeasureFaces();
    return !_faces.empty();
}

void ShapeSampler::MeasureFaces() {
    const Mat3 toWorld(_surface.toWorld);
    const std::vector<MeshVertex>& vertices = _surface.mesh->vertices;
    float sum = 0;
    for (const std::vector<uint32_t>& slot : _surface.mesh->Slots()) {
        for (size_t first = 0; first + 2 < slot.size(); first += 3) {
            const auto edge = [&](size_t to) {
                return toWorld * (vertices[slot[first + to]].position - vertices[slot[first]].position);
            };
            const float area = glm::length(glm::cross(edge(1), edge(2)));
            // The cross product gives twice the area, which is harmless because only proportions
            // count. Values of 2 and 6 give totals of 2 and 8, so a draw of 5 falls to the second
            // face.
            if (area > 0) _faces.push_back({&slot[first], sum += area});
        }
    }
}

Ray ShapeSampler::Sample(RandomGenerator& random) const {
    if (_shape->kind == ParticleShapeKind::MeshRenderer) return SampleSurface(random);
    const Ray local = SampleVolume(random);
    return {_emitter->PointToWorld(local.origin), _emitter->DirectionToWorld(local.direction)};
}

Ray ShapeSampler::SampleVolume(RandomGenerator& random) const {
    const ParticleShape& shape = *_shape;
    // A share of area or volume rather than of distance, hence the roots below: 0.25 lands at half
    // a disc's radius, 0.125 at half a sphere's.
    const float depth = shape.shell ? 1 : random.Value();
    if (shape.kind == ParticleShapeKind::Box) {
        return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * shape.size, kForward};
    }
    if (shape.kind == ParticleShapeKind::Cone || shape.kind == ParticleShapeKind::Circle) {
        const Vec2 around = random.OnCircle();
        const bool cone = shape.kind == ParticleShapeKind::Cone;
        return {Vec3(around * shape.radius * std::sqrt(depth), 0),
                cone ? DirectionInCone(shape.angle, around, random) : Vec3(around, 0)};
    }
    Vec3 direction = random.OnSphere();
    if (shape.kind == ParticleShapeKind::Hemisphere) direction.z = std::abs(direction.z);
    return {direction * shape.radius * std::cbrt(depth), direction};
}

Ray ShapeSampler::SampleSurface(RandomGenerator& random) const {
    const float area = random.Value() * _faces.back().summedArea;
    // The last face is left out of the search and so becomes the fallback, should rounding carry
    // the draw past the total.
    const Face& face = *std::ranges::lower_bound(_faces.begin(), _faces.end() - 1, area, {}, &Face::summedArea);
    Vec2 share{random.Value(), random.Value()};
    // Folds the far half of the parallelogram back onto the triangle: (0.8, 0.7) becomes (0.2,
    // 0.3).
    if (share.x + share.y > 1) share = 1.0f - share;

    const auto blend = [&](Vec3 MeshVertex::*part) {
        const auto corner = [&](int index) { return _surface.mesh->vertices[face.corners[index]].*part; };
        return corner(0) * (1 - share.x - share.y) + corner(1) * share.x + corner(2) * share.y;
    };
    // The normal matrix keeps normals perpendicular to the surface under uneven scale.
    return {Vec3(_surface.toWorld * Vec4(blend(&MeshVertex::position), 1)),
            DirectionOf(NormalMatrix(Mat3(_surface.toWorld)) * blend(&MeshVertex::normal))};
}

}  // namespace engine

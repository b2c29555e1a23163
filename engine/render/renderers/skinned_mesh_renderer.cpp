/*
 * Adds blend shapes to a copy of the mesh, then moves each vertex by the matrix of its one bone.
 * Bones turns names into objects and keeps the list, with the renderer's own object at index 0, so
 * that bone number n of a vertex means entry n - 1 of the mesh's bones. OnCreate and SetSharedMesh
 * fill the list early, and WorldBounds and FollowBones read it. The finished vertices are in world
 * space, so they are returned without a matrix.
 */
#include "engine/render/renderers/skinned_mesh_renderer.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

const RegisterTypes<SkinnedMeshRenderer> kTypes;

constexpr float kFullWeight = 100;

// Looks at an object before its children and goes depth first, so the first of several equal names
// wins.
const SceneObject* FindNamed(const SceneObject& object, std::string_view name) {
    if (object.Name() == name) return &object;
    for (const SceneObject& child : object.Children()) {
        if (const SceneObject* found = FindNamed(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
    type.Base<MeshRenderer>();
    type.Field("rootBone", &SkinnedMeshRenderer::_rootBone);
    type.Field("weights", &SkinnedMeshRenderer::_weights);
}

void SkinnedMeshRenderer::OnCreate() {
    // Now, while the rig is whole.
    if (SharedMesh()) Bones();
}

void SkinnedMeshRenderer::SetSharedMesh(Ref<Mesh> mesh) {
    MeshRenderer::SetSharedMesh(mesh);
    // The old list has to go even if the new mesh has as many bones, because Bones judges it by
    // size alone.
    _bones.clear();
    if (mesh) Bones();
}

int SkinnedMeshRenderer::BlendShapeCount() const {
    return SharedMesh() ? static_cast<int>(SharedMesh()->Data().blendShapes.size()) : 0;
}

void SkinnedMeshRenderer::CheckShape(int shape) const {
    if (shape < 0 || shape >= BlendShapeCount()) throw RangeFailure("{} has no blend shape {}", ToString(), shape);
}

float SkinnedMeshRenderer::BlendShapeWeight(int shape) const {
    CheckShape(shape);
    return WeightOf(shape);
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int shape, float weight) {
    CheckShape(shape);
    // The list may be shorter than the mesh's shapes, in which case the missing weights count as
    // 0. This brings it to full length before the write.
    _weights.resize(BlendShapeCount());
    _weights[shape] = weight;
}

const std::vector<Ref<const SceneObject>>& SkinnedMeshRenderer::Bones() const {
    const std::vector<MeshBone>& named = SharedMesh()->Data().bones;
    // Needs a mesh. One with three bones has a list of four, and one without bones still has one
    // entry, so an empty list is never taken for a finished one. A bone that is not found keeps
    // its place as a null entry, so the indices still match and the error is not logged on every
    // call.
    if (_bones.size() == named.size() + 1) return _bones;
    const SceneObject& root = _rootBone ? *_rootBone : Node();
    _bones.assign(1, Node());
    for (const MeshBone& bone : named) {
        _bones.emplace_back(FindNamed(root, bone.name));
        if (!_bones.back()) Log::Error("{} finds no bone {} in {}", ToString(), bone.name, root.Path());
    }
    return _bones;
}

bool SkinnedMeshRenderer::Shows(const Ref<const SceneObject>& bone) const {
    // Nothing of a template is active, yet it can sit for an icon.
    return bone && (bone->IsActive() || !Node().IsActive());
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!SharedMesh()) return MeshRenderer::WorldBounds();
    const MeshData& mesh = SharedMesh()->Data();
    std::optional<Bounds> all;
    // Calling Bones in the condition fills the list before the body reads _bones directly.
    for (size_t i = 0; i < Bones().size(); ++i) {
        const Bounds& local = i == 0 ? mesh.bounds : mesh.bones[i - 1].bounds;
        if (!Shows(_bones[i]) || local == Bounds{}) continue;
        const Bounds bounds = local.Transformed(_bones[i]->LocalToWorld());
        if (!all) all = bounds;
        all->Encapsulate(bounds);
    }
    // With nothing to show, the box has no size and lies at the object, where FollowBones also
    // gathers hidden pieces.
    return all.value_or(Bounds{Node().Position(), {}});
}

PlacedMesh SkinnedMeshRenderer::CurrentMesh(MeshData& scratch) const {
    if (!SharedMesh()) return {};
    const MeshData& source = SharedMesh()->Data();
    const bool blended = std::ranges::any_of(_weights, [](float weight) { return weight != 0; });
    if (source.bones.empty() && !blended) return MeshRenderer::CurrentMesh(scratch);
    scratch.CopySurface(source);
    // Shapes come first because their shifts are in the mesh's own space. Added after the bones,
    // they would ignore each bone's rotation and scale.
    ApplyBlendShapes(source, scratch);
    FollowBones(scratch);
    return {&scratch};
}

void SkinnedMeshRenderer::ApplyBlendShapes(const MeshData& source, MeshData& target) const {
    for (size_t shape = 0; shape < source.blendShapes.size(); ++shape) {
        // A weight of 50 adds half of each shift, and 120 overshoots to 1.2 times.
        const float share = WeightOf(shape) / kFullWeight;
        if (share == 0) continue;
        for (const BlendShape::Shift& shift : source.blendShapes[shape].shifts) {
            target.vertices[shift.vertex].position += shift.position * share;
            target.vertices[shift.vertex].normal += shift.normal * share;
        }
    }
}

void SkinnedMeshRenderer::FollowBones(MeshData& target) const {
    const auto& bones = Bones();
    // A piece's vertices lie together, so the bone seldom changes.
    int current = -1;
    Mat4 toWorld;
    Mat3 normalToWorld;
    for (MeshVertex& vertex : target.vertices) {
        if (vertex.bone != current) {
            current = vertex.bone;
            // A bone that is not shown gets a scale of zero, which shrinks its triangles to one
            // point. They vanish without any change to the vertex or index lists.
            toWorld = Shows(bones[current]) ? bones[current]->LocalToWorld() : ComposeMatrix(Node().Position(), {}, {});
            normalToWorld = NormalMatrix(Mat3(toWorld));
        }
        vertex.position = Vec3(toWorld * Vec4(vertex.position, 1));
        vertex.normal = normalToWorld * vertex.normal;
    }
}

}  // namespace engine

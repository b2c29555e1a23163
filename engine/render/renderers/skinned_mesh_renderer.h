#pragma once

#include "engine/render/renderers/mesh_renderer.h"

namespace engine {

/// Draws a mesh whose pieces each follow one bone, and applies its blend shapes. Bones are the objects of those names
/// at or below the root bone. They are found once, so a piece stays with a bone that later leaves the rig; it vanishes
/// while its bone is inactive or destroyed. Pieces without a bone follow the renderer's own object.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

    void SetSharedMesh(Ref<Mesh> mesh) override;

    int BlendShapeCount() const;
    /// Weights run from 0 to 100, and may overshoot. Both throw `RangeFailure` for a shape that the mesh has not.
    float BlendShapeWeight(int shape) const;
    void SetBlendShapeWeight(int shape, float weight);

    Bounds WorldBounds() const override;
    PlacedMesh CurrentMesh(MeshData& scratch) const override;

    void OnCreate() override;

private:
    void CheckShape(int shape) const;
    float WeightOf(size_t shape) const { return shape < _weights.size() ? _weights[shape] : 0; }
    void ApplyBlendShapes(const MeshData& source, MeshData& target) const;
    void FollowBones(MeshData& target) const;
    /// By `MeshVertex::bone`, so the first is its own object. Found at the first call.
    const std::vector<Ref<const SceneObject>>& Bones() const;
    bool Shows(const Ref<const SceneObject>& bone) const;

    /// None is its own object.
    Ref<SceneObject> _rootBone;
    std::vector<float> _weights;
    mutable std::vector<Ref<const SceneObject>> _bones;
};

}  // namespace engine

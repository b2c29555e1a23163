#pragma once

#include "engine/particles/particle_system.h"
#include "engine/render/renderers/ribbon_renderer.h"
#include "engine/scene/asset.h"
#include "game/fighters/rope/anchor_point.h"
#include "game/fighters/rope/custom_rope_behaviour.h"
#include "game/fighters/rope/static_rope_mesh.h"

namespace game {

/// Everything about how a gun's ropes look: a bent mesh, lines or both, the anchors, and the effects.
class RopeSkin : public Asset {
public:
    struct LineRendererData {
        static void Describe(TypeBuilder<LineRendererData>& type);

        Ref<engine::Material> Material;
        float Width = 0;
        /// The line keeps its facing in the world, rather than turning to the camera.
        bool AlingWithRopeZ = false;
        /// Degrees.
        float ZRotationOffset = 0;
        /// A straight line, whatever the segments do.
        bool UseOnlyEndpoints = false;
        LineTextureMode TexureMode = LineTextureMode::Stretch;
    };

    struct AnchorPointStagesData {
        static void Describe(TypeBuilder<AnchorPointStagesData>& type);

        /// A new model for stage 0 or 1, or null when that has no template. Any other stage is a `RangeFailure`.
        SceneObject* GetStageInstance(int stage) const;

        /// The anchor of every rope end.
        Ref<AnchorPoint> BaseTemplate;
        /// Stage 0: what sits in the muzzle of a loaded gun.
        Ref<SceneObject> PreviewTemplate;
        /// Stage 1: what sits there while the gun holds half a rope.
        Ref<SceneObject> NotFiniteConnectionTemplate;
    };

    static void Describe(TypeBuilder<RopeSkin>& type);

    bool UseConstantWidth() const { return _useConstantWidth; }
    float ConstantWidthMultiplier() const { return _constantWidthMultiplier; }
    float WidthMultiplier() const { return _widthMultiplier; }
    const Curve& ConstantWidthCurve() const { return _constantWidthCurve; }

    bool MeshRendererActive() const { return !_disable3DRenderer; }
    Ref<Material> RopeMaterial() const { return _ropeMaterial; }
    Ref<Mesh> RopeMesh() const { return _ropeMesh; }
    float TargetRendererYLocalRotation() const { return _targetRendererYLocalRotation; }

    bool LineRenderActive() const { return _useLineRenderer; }
    const LineRendererData& LineRendererSettings() const { return _lineRendererSettings; }
    bool UseCrossSectionedLineRenderer() const { return _useCrossSectionedLineRenderer; }

    const AnchorPointStagesData& AnchorPointStagesSettings() const { return _anchorPointStagesSettings; }
    bool AlwaysShowAnchorPoint() const { return _alwaysShowAnchorPoint; }
    bool DontUseConnectionsDepth() const { return _dontUseConnectionsDepth; }
    bool RotateAnchorPoints() const { return _rotateAnchorPoints; }
    bool RandomAnchorLocalZRotation() const { return _randomAnchorLocalZRotation; }
    float AnchorPointNormalOffset() const { return _anchorPointNormalOffset; }

    bool SpawnStaticMeshes() const { return _spawnStaticMeshes; }
    Ref<Material> StaticMeshesMaterial() const { return _staticMeshesMaterial; }
    Ref<StaticRopeMesh> SmallStaticMesh() const { return _smallStaticMesh; }
    bool OverrideSawStaticMesh() const { return _overrideSawStaticMesh; }
    Ref<StaticRopeMesh> SawStaticMesh() const { return _sawStaticMesh; }

    Ref<ParticleSystem> ShootFX() const { return _shootFX; }
    Ref<ParticleSystem> RopeConnectionFX() const { return _ropeConnectionFX; }
    bool UseCustomBehaviour() const { return _useCustomBehaviour; }
    Ref<CustomRopeBehaviour> CustomBehaviour() const { return _customBehaviour; }

private:
    /// The width follows `_constantWidthCurve`, rather than what the two ends ask for.
    bool _useConstantWidth = false;
    float _constantWidthMultiplier = 1;
    float _widthMultiplier = 1;
    /// From end A, at 0, to end B.
    Curve _constantWidthCurve = {{0, 1}, {0.5f, 0.5f}, {1, 1}};
    bool _disable3DRenderer = false;
    Ref<Material> _ropeMaterial;
    /// Lies along y. None keeps the rope template's.
    Ref<Mesh> _ropeMesh;
    /// Degrees about the rope's own axis.
    float _targetRendererYLocalRotation = 0;
    bool _useLineRenderer = false;
    LineRendererData _lineRendererSettings;
    bool _useCrossSectionedLineRenderer = false;
    AnchorPointStagesData _anchorPointStagesSettings;
    bool _alwaysShowAnchorPoint = false;
    bool _dontUseConnectionsDepth = false;
    /// Anchor models keep their z axis pointing out of the rope.
    bool _rotateAnchorPoints = false;
    bool _randomAnchorLocalZRotation = true;
    /// How far a shot's point is lifted off the surface.
    float _anchorPointNormalOffset = 0;
    bool _spawnStaticMeshes = true;
    Ref<Material> _staticMeshesMaterial;
    Ref<StaticRopeMesh> _smallStaticMesh;
    bool _overrideSawStaticMesh = false;
    Ref<StaticRopeMesh> _sawStaticMesh;
    /// Templates of the effects at the muzzle and at each hit.
    Ref<ParticleSystem> _shootFX;
    Ref<ParticleSystem> _ropeConnectionFX;
    bool _useCustomBehaviour = false;
    Ref<CustomRopeBehaviour> _customBehaviour;
};

}  // namespace game

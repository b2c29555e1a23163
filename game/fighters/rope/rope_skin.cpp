/*
 * Describes the fields of a rope skin by name and makes the models shown for the anchor stages.
 * The skin itself only holds settings: `Rope` reads them when it draws, ties and changes skin, and
 * `StaticRopeMesh` reads them when it spawns pieces.
 */
#include "game/fighters/rope/rope_skin.h"

#include "engine/scene/instantiate.h"

namespace game {
namespace {

const RegisterTypes<RopeSkin> kTypes;

}  // namespace

// Each name is bound to one member, so a member added to the struct is not part of the description
// until it is listed here too.
void RopeSkin::LineRendererData::Describe(TypeBuilder<LineRendererData>& type) {
    type.Field("Material", &LineRendererData::Material);
    type.Field("Width", &LineRendererData::Width);
    type.Field("AlingWithRopeZ", &LineRendererData::AlingWithRopeZ);
    type.Field("ZRotationOffset", &LineRendererData::ZRotationOffset);
    type.Field("UseOnlyEndpoints", &LineRendererData::UseOnlyEndpoints);
    type.Field("TexureMode", &LineRendererData::TexureMode);
}

void RopeSkin::AnchorPointStagesData::Describe(TypeBuilder<AnchorPointStagesData>& type) {
    type.Field("BaseTemplate", &AnchorPointStagesData::BaseTemplate);
    type.Field("PreviewTemplate", &AnchorPointStagesData::PreviewTemplate);
    type.Field("NotFiniteConnectionTemplate", &AnchorPointStagesData::NotFiniteConnectionTemplate);
}

// Makes a new, parentless copy on each call, so the caller has to place it and dispose of it.
// `BaseTemplate` has no stage number, as `Rope::CreateAnchor` copies it directly.
SceneObject* RopeSkin::AnchorPointStagesData::GetStageInstance(int stage) const {
    // Checked before a template is chosen, so a stage of 2 or -1 throws even when both templates
    // are empty.
    if (stage != 0 && stage != 1) throw RangeFailure("No stage with index {} defined", stage);
    const Ref<SceneObject> model = stage == 0 ? PreviewTemplate : NotFiniteConnectionTemplate;
    return model ? &Instantiate(*model) : nullptr;
}

// Several switches decide whether their neighbours are read. With `_useConstantWidth` on, for
// example, the rope takes the constant curve and multiplier and ignores `_widthMultiplier`.
void RopeSkin::Describe(TypeBuilder<RopeSkin>& type) {
    type.Field("_useConstantWidth", &RopeSkin::_useConstantWidth);
    type.Field("_constantWidthMultiplier", &RopeSkin::_constantWidthMultiplier);
    type.Field("_widthMultiplier", &RopeSkin::_widthMultiplier);
    type.Field("_constantWidthCurve", &RopeSkin::_constantWidthCurve);
    // Stored as a negative, but read through `MeshRendererActive`, which inverts it.
    type.Field("_disable3DRenderer", &RopeSkin::_disable3DRenderer);
    type.Field("_ropeMaterial", &RopeSkin::_ropeMaterial);
    type.Field("_ropeMesh", &RopeSkin::_ropeMesh);
    type.Field("_targetRendererYLocalRotation", &RopeSkin::_targetRendererYLocalRotation);
    type.Field("_useLineRenderer", &RopeSkin::_useLineRenderer);
    type.Field("_lineRendererSettings", &RopeSkin::_lineRendererSettings);
    type.Field("_useCrossSectionedLineRenderer", &RopeSkin::_useCrossSectionedLineRenderer);
    type.Field("_anchorPointStagesSettings", &RopeSkin::_anchorPointStagesSettings);
    type.Field("_alwaysShowAnchorPoint", &RopeSkin::_alwaysShowAnchorPoint);
    type.Field("_dontUseConnectionsDepth", &RopeSkin::_dontUseConnectionsDepth);
    type.Field("_rotateAnchorPoints", &RopeSkin::_rotateAnchorPoints);
    type.Field("_randomAnchorLocalZRotation", &RopeSkin::_randomAnchorLocalZRotation);
    type.Field("_anchorPointNormalOffset", &RopeSkin::_anchorPointNormalOffset);
    type.Field("_spawnStaticMeshes", &RopeSkin::_spawnStaticMeshes);
    type.Field("_staticMeshesMaterial", &RopeSkin::_staticMeshesMaterial);
    type.Field("_smallStaticMesh", &RopeSkin::_smallStaticMesh);
    type.Field("_overrideSawStaticMesh", &RopeSkin::_overrideSawStaticMesh);
    type.Field("_sawStaticMesh", &RopeSkin::_sawStaticMesh);
    type.Field("_shootFX", &RopeSkin::_shootFX);
    type.Field("_ropeConnectionFX", &RopeSkin::_ropeConnectionFX);
    type.Field("_useCustomBehaviour", &RopeSkin::_useCustomBehaviour);
    type.Field("_customBehaviour", &RopeSkin::_customBehaviour);
}

}  // namespace game

#include "game/progression/tutorial/section_point_tutorial_stage.h"

#include "game/level_play/sections/level_section.h"
#include "game/progression/tutorial/aim_mark.h"

namespace game {

namespace {
const RegisterTypes<SectionPointTutorialStage> kTypes;
}

void SectionPointTutorialStage::Describe(TypeBuilder<SectionPointTutorialStage>& type) {
    type.Field("_uiCameraRef", &SectionPointTutorialStage::_uiCameraRef);
    type.Field("_worldCameraRef", &SectionPointTutorialStage::_worldCameraRef);
    type.Field("_sectionPoint", &SectionPointTutorialStage::_sectionPoint);
    type.Field("_aimImage", &SectionPointTutorialStage::_aimImage);
}

void SectionPointTutorialStage::OnFrame() {
    const Ref<LevelSection> section = LevelSection::ActiveSection();
    if (!section) return;
    // A point of the wall can be near the edge of a narrow screen, and the wall stands behind the edge too.
    PlaceAimMark(*_aimImage, *_worldCameraRef, _uiCameraRef, section->Node().PointToWorld(_sectionPoint), true);
}

}  // namespace game

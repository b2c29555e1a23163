/*
 * Chooses a target once, on enabling, and then moves the aim image over one bone of it on every
 * frame. The target is not chosen again while the stage stays enabled.
 */
#include "game/progression/tutorial/enemy_aim_tutorial_stage.h"

#include "game/fighters/melee/enemy.h"
#include "game/fighters/ragdoll/active_ragdoll.h"
#include "game/level_play/sections/level_section.h"
#include "game/progression/tutorial/aim_mark.h"

namespace game {

namespace {
const RegisterTypes<EnemyAimTutorialStage> kTypes;
}

void EnemyAimTutorialStage::Describe(TypeBuilder<EnemyAimTutorialStage>& type) {
    type.Field("_uiCameraRef", &EnemyAimTutorialStage::_uiCameraRef);
    type.Field("_worldCameraRef", &EnemyAimTutorialStage::_worldCameraRef);
    type.Field("_targetBone", &EnemyAimTutorialStage::_targetBone);
    type.Field("_aimImage", &EnemyAimTutorialStage::_aimImage);
}

void EnemyAimTutorialStage::OnEnable() {
    const Ref<LevelSection> section = LevelSection::ActiveSection();
    if (!section) return;
    // A section without enemies gives a null target, which OnFrame checks for.
    const Ref<Enemy> first = section->Enemies().IsEmpty() ? nullptr : *section->Enemies().begin();
    _targetCharacter = first ? first->Owner() : nullptr;
}

void EnemyAimTutorialStage::OnFrame() {
    const Bone* bone = _targetCharacter ? _targetCharacter->Ragdoll()->PhysicsRig().TryGetBone(_targetBone) : nullptr;
    // With no target, or no such bone in its rig, the mark stays where it last stood.
    if (!bone) return;
    PlaceAimMark(*_aimImage, *_worldCameraRef, _uiCameraRef, bone->GetBounds().center);
}

}  // namespace game

/*
 * When a rope connects to one of the character's bones, spawns the small mesh of the rope's
 * current skin at that point, sizes it for the bone and then applies the skin to it.
 */
#include "game/fighters/feedback/character_rope_feedbacks.h"

#include "game/fighters/character/damagable_character.h"
#include "game/fighters/rope/rope.h"
#include "game/fighters/rope/static_rope_mesh.h"

namespace game {
namespace {
const RegisterTypes<CharacterRopeFeedbacks> kTypes;
}

void CharacterRopeFeedbacks::Describe(TypeBuilder<CharacterRopeFeedbacks>& type) {
    type.Field("_spawnRopeAnchorPoint", &CharacterRopeFeedbacks::_spawnRopeAnchorPoint);
    type.Field("_anchorScales", &CharacterRopeFeedbacks::_anchorScales);
}

void CharacterRopeFeedbacks::Init() {
    const Ref<DamagableCharacter> character = Owner()->Modules().Get<DamagableCharacter>();
    character->RopeConnected.Subscribe(this, &CharacterRopeFeedbacks::OnRopeConnected);
}

void CharacterRopeFeedbacks::OnRopeConnected(Rope& rope, BoneComponent& bone, const ConnectedPoint& point) {
    if (!_spawnRopeAnchorPoint) return;
    StaticRopeMesh* knot = Extenstions::TrySpawn(rope.CurrentSkin()->SmallStaticMesh(), point);
    // The spawn can yield nothing, and the connection then goes without a knot.
    if (!knot) return;
    // One number per bone scales all three axes alike, in place of the local scale that the mesh
    // was spawned with.
    knot->Node().SetLocalScale(Vec3(_anchorScales.GetConfigForBone(bone.Bone().BoneType)));
    knot->ApplySkin(rope);
}

}  // namespace game

/*
 * Counts the finite ropes on the character in each physics step, and has the physics rig apply the
 * table for that count to its joints. The tables carry a hook back to ProcessConfigAction, which
 * adjusts the thresholds bone by bone. Init must run before the first step, since it finds the
 * character and sets the hooks.
 */
#include "game/fighters/ragdoll/character_dismembering.h"

#include "game/fighters/character/damagable_character.h"
#include "game/fighters/ragdoll/active_ragdoll.h"
#include "game/fighters/rope/rope.h"

namespace game {
namespace {
const RegisterTypes<CharacterDismembering> kTypes;
}

void CharacterDismembering::Describe(TypeBuilder<CharacterDismembering>& type) {
    type.Field("_ropesCountToConfig", &CharacterDismembering::_ropesCountToConfig);
    type.AfterLoad(&CharacterDismembering::RequireATable);
}

void CharacterDismembering::RequireATable() {
    // With no table, `size() - 1` in OnPhysicsStep would wrap round to a huge index.
    if (_ropesCountToConfig.empty()) throw ArgumentFailure("_ropesCountToConfig needs at least one table");
}

void CharacterDismembering::Init() {
    _damagableCharacter = Owner()->Modules().Get<DamagableCharacter>();
    for (RigDismemberingConfig& table : _ropesCountToConfig) {
        table.ProcessConfigAction = std::bind_front(&CharacterDismembering::ProcessConfigAction, this);
        // Read once, so a later change of scale does not reach the tables.
        table.multiplier = Node().WorldScale().x;
    }
}

BoneBreakConfig CharacterDismembering::ProcessConfigAction(const RigDismemberingConfig& config,
                                                           const BoneBreakConfig& original, HumanoidBone bone) const {
    const bool isRopedHead = bone == HumanoidBone::Head && _damagableCharacter->HeadShotEnabled() &&
                             _damagableCharacter->IsRopeConnectedToBone(bone);
    // At a multiplier of 2, {500, 250} becomes {1000, 500}.
    return (isRopedHead ? _damagableCharacter->HeadBoneBreakConfig() : original) * config.multiplier;
}

void CharacterDismembering::OnPhysicsStep() {
    const auto count = std::ranges::count_if(_damagableCharacter->EnumerateConnectedRopes(), &Rope::IsFiniteConnection);
    // With three tables, no rope gives table 0, and five ropes give table 2.
    const size_t table = std::min(static_cast<size_t>(count), _ropesCountToConfig.size() - 1);
    Ragdoll()->PhysicsRig().SetDismemberingConfig(_ropesCountToConfig[table]);
}

}  // namespace game

#pragma once

#include <vector>

#include "game/fighters/character/character_module.h"
#include "game/fighters/ragdoll/rig_dismembering_config.h"

namespace game {

class DamagableCharacter;

/// Sets, in every physics step, what a ragdoll's joints stand, by the number of finished ropes that hold it.
class CharacterDismembering : public CharacterModule {
public:
    static void Describe(TypeBuilder<CharacterDismembering>& type);

    /// A roped head has the character's own thresholds. All grow with the character's size.
    BoneBreakConfig ProcessConfigAction(const RigDismemberingConfig& config, const BoneBreakConfig& original,
                                        HumanoidBone bone) const;

    void OnPhysicsStep() override;

protected:
    void Init() override;

private:
    void RequireATable();

    /// The last serves every higher count.
    std::vector<RigDismemberingConfig> _ropesCountToConfig = {
        RigDismemberingConfig::Infinity(), RigDismemberingConfig::Default(), RigDismemberingConfig::Default()};
    Ref<DamagableCharacter> _damagableCharacter;
};

}  // namespace game

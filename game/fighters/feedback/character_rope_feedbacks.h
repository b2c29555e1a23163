#pragma once

#include "game/fighters/character/character_module.h"
#include "game/fighters/ragdoll/bone_component.h"
#include "game/fighters/ragdoll/rig_config.h"

namespace game {

/// Puts a knot in the rope's own skin on each bone that a rope takes hold of.
class CharacterRopeFeedbacks : public CharacterModule {
public:
    /// The knot's scale on each bone.
    class AnchorPointsConfig final : public RigConfig<float> {
    public:
        using RigConfig::RigConfig;

    private:
        float ProcessConfig(const float& original, HumanoidBone) const override { return original; }
    };

    static void Describe(TypeBuilder<CharacterRopeFeedbacks>& type);

protected:
    void Init() override;

private:
    void OnRopeConnected(Rope& rope, BoneComponent& bone, const ConnectedPoint& point);

    bool _spawnRopeAnchorPoint = true;
    AnchorPointsConfig _anchorScales{1.0f};
};

}  // namespace game

/*
 * Extends RigConfig with BoneBreakConfig values. The ProcessConfig override passes a bone's value
 * to a callback that can be replaced per instance, and the stock callback scales it by the
 * config's multiplier.
 */
#pragma once

#include <functional>

#include "game/fighters/ragdoll/bone_break_config.h"
#include "game/fighters/ragdoll/rig_config.h"

namespace game {

/// What each joint stands before its bone comes off.
class RigDismemberingConfig final : public RigConfig<BoneBreakConfig> {
public:
    using ProcessConfigActionCallback =
        std::function<BoneBreakConfig(const RigDismemberingConfig&, const BoneBreakConfig&, HumanoidBone)>;
    using RigConfig::RigConfig;

    static RigDismemberingConfig Default() {
        return RigDismemberingConfig(BoneBreakConfig::Default(), {Override::Default(BoneBreakConfig::Default())});
    }
    static RigDismemberingConfig Infinity() { return RigDismemberingConfig(BoneBreakConfig::Infinity()); }

    static BoneBreakConfig ProcessConfigActionDefualt(const RigDismemberingConfig& config,
                                                      const BoneBreakConfig& original, HumanoidBone) {
        return original * config.multiplier;
    }

    /// Has the last word on each bone's thresholds.
    ProcessConfigActionCallback ProcessConfigAction = ProcessConfigActionDefualt;

private:
    // An assigned callback takes the place of the scaling instead of adding to it, so it has to
    // apply config.multiplier itself if that should still count. An empty callback makes this call
    // throw std::bad_function_call.
    BoneBreakConfig ProcessConfig(const BoneBreakConfig& original, HumanoidBone bone) const override {
        return ProcessConfigAction(*this, original, bone);
    }
};

}  // namespace game

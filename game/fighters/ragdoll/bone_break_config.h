#pragma once

#include "engine/physics/joints/joint.h"
#include "game/game.h"

namespace game {

/// The loads above which a joint breaks, in newtons and newton metres.
struct BoneBreakConfig {
    static void Describe(TypeBuilder<BoneBreakConfig>& type);

    static BoneBreakConfig Default() { return {500, 250}; }
    static BoneBreakConfig Infinity() { return {kInfinity, kInfinity}; }
    /// `t` is held within 0..1.
    static BoneBreakConfig Lerp(const BoneBreakConfig& a, const BoneBreakConfig& b, float t);

    BoneBreakConfig operator*(float factor) const { return {breakForce * factor, breakTorque * factor}; }
    bool operator==(const BoneBreakConfig&) const = default;

    void Apply(Joint& joint) const;

    float breakForce = 0;
    float breakTorque = 0;
};

}  // namespace game

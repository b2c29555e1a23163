#pragma once

#include "engine/scene/asset.h"

namespace engine {

/// How a collider's surface behaves. A contact takes the geometric mean of the two frictions, so that ice is slippery
/// on anything, and the greater bounciness. A collider reads the values when it is enabled or given the material.
class PhysicsMaterial final : public Asset {
public:
    static constexpr float kDefaultFriction = 0.6f;
    static void Describe(TypeBuilder<PhysicsMaterial>& type);

    float friction = kDefaultFriction;
    /// The share of its speed with which a body rebounds, 0..1.
    float bounciness = 0;
};

}  // namespace engine

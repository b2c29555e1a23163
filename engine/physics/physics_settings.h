#pragma once

#include <vector>

#include "engine/base/math/vector.h"
#include "engine/scene/asset.h"
#include "engine/scene/layer.h"

namespace engine {

/// Gravity, and which layers pass through each other. It takes effect when it is loaded with the other settings.
/// Without one, all layers collide.
class PhysicsSettings final : public Asset {
public:
    /// Colliders on `layer` neither touch nor trigger those on `ignores`, and the other way round.
    struct LayerRule {
        static void Describe(TypeBuilder<LayerRule>& type);

        Layer layer;
        LayerMask ignores;
    };

    static constexpr Vec3 kDefaultGravity{0, -9.81f, 0};
    static void Describe(TypeBuilder<PhysicsSettings>& type);

    void OnEnable() override;

    Vec3 gravity = kDefaultGravity;
    std::vector<LayerRule> layerRules;
};

}  // namespace engine

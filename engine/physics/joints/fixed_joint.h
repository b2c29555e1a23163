#pragma once

#include "engine/physics/joints/joint.h"

namespace engine {

/// Keeps two bodies in the pose that they have to each other.
class FixedJoint final : public Joint {
private:
    void Configure(simulation::ConstraintSettings& settings) const override;
};

}  // namespace engine

#pragma once

#include "engine/physics/joints/joint.h"

namespace engine {

/// A damped spring between the two anchors, which leaves the bodies free to turn. Stable at any stiffness.
class SpringJoint final : public Joint {
public:
    static void Describe(TypeBuilder<SpringJoint>& type);

    /// Newtons per metre.
    float Spring() const { return _spring; }
    void SetSpring(float spring) { Change(_spring, spring); }
    /// Newtons per metre per second.
    float Damper() const { return _damper; }
    void SetDamper(float damper) { Change(_damper, damper); }
    /// The spring is slack while the anchors' distance lies between these. With both at zero it draws the anchors
    /// together and damps them in every direction, which is what keeps a rope calm.
    float MinDistance() const { return _minDistance; }
    void SetMinDistance(float distance) { Change(_minDistance, distance); }
    float MaxDistance() const { return _maxDistance; }
    void SetMaxDistance(float distance) { Change(_maxDistance, distance); }

private:
    void Configure(simulation::ConstraintSettings& settings) const override;

    float _spring = 10;
    float _damper = 0.2f;
    float _minDistance = 0;
    float _maxDistance = 0;
};

}  // namespace engine

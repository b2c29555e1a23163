#pragma once

#include "engine/physics/rigidbody.h"
#include "game/fighters/rope/rope_agent.h"

namespace game {

/// Keeps a body spinning with a steady torque, so that a rope tied to it is swept round.
class Fan : public Component, public IRopeAgent {
public:
    static void Describe(TypeBuilder<Fan>& type);

    game::ConnectionConfig ConnectionConfig() const override { return _connectionConfig; }
    void OnPhysicsStep() override;

private:
    Ref<Rigidbody> _rigidbody;
    ForceMode _forceMode = ForceMode::Force;
    /// In the body's own axes.
    Vec3 _relativeTorgue{0, 0, 1};
    /// Radians a second.
    float _maxAngularVelocity = 5;
    game::ConnectionConfig _connectionConfig = game::ConnectionConfig::Default();
};

}  // namespace game

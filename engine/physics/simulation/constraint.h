#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/physics/joints/joint_drive.h"
#include "engine/physics/simulation/bullet_math.h"

namespace engine::simulation {

class Body;

/// A spring between the two pivots, slack while their distance lies within its range.
struct Tether {
    float spring = 0;
    float damper = 0;
    float minDistance = 0;
    float maxDistance = 0;
};

/// Says how the frame of body B may move against the frame of body A. Angles are radians; twist is about x.
struct ConstraintSettings {
    /// In each body's space, positions before scaling.
    Pose frameA;
    Pose frameB;
    std::array<JointMotion, 3> linear{JointMotion::Free, JointMotion::Free, JointMotion::Free};
    std::array<JointMotion, 3> angular{JointMotion::Free, JointMotion::Free, JointMotion::Free};
    float linearLimit = 0;
    float twistLow = 0;
    float twistHigh = 0;
    /// The most swing about y and about z.
    Vec2 swingLimits;
    JointDrive twistDrive;
    JointDrive swingDrive;
    /// Where the drives want frame B, seen from frame A.
    Quat target;
    Tether tether;
    float breakForce = kInfinity;
    float breakTorque = kInfinity;
    bool bodiesCollide = false;
};

/// One equation for the solver: `linear·(vB - vA) + angularB·wB - angularA·wA + softness × impulse = bias`.
struct Row {
    /// A row keeps its slot from substep to substep, and starts from the impulse it had there.
    static constexpr int kDriveSlots = 0, kAngularSlots = 3, kLinearSlots = 9, kSlotCount = 15;
    static constexpr int kMostPerConstraint = 9;

    int slot = 0;
    Vec3 linear;
    Vec3 angularA;
    Vec3 angularB;
    float bias = 0;
    float softness = 0;
    float lowest = -kInfinity;
    float highest = kInfinity;
};

/// The one constraint behind every joint. Bullet's own cannot hold a stiff drive on a light body.
class Constraint {
public:
    Constraint() = default;
    Constraint(const Constraint&) = delete;
    Constraint& operator=(const Constraint&) = delete;
    ~Constraint() { Disconnect(); }

    /// It comes loose by itself when either body is destroyed.
    void Connect(Body& a, Body& b);
    void Disconnect();
    /// Connected, and both bodies are in the simulation.
    bool IsHolding() const;
    bool Joins(const Body& body) const { return _a == &body || _b == &body; }
    Body& A() const { return *_a; }
    Body& B() const { return *_b; }
    void WakeBodies();

    /// Smoothed over a few steps, so that one jolt breaks nothing. The drives' torque does not count.
    float ForceLoad() const { return _forceLoad; }
    float TorqueLoad() const { return _torqueLoad; }
    bool IsOverloaded() const { return _forceLoad > settings.breakForce || _torqueLoad > settings.breakTorque; }

    void BeginStep(float seconds);
    /// Writes the equations of one substep and returns how many there are.
    int BuildRows(std::span<Row, Row::kMostPerConstraint> rows, float seconds) const;
    float LastImpulse(int slot) const { return _impulses[slot]; }
    void ForgetImpulses() { _impulses = {}; }
    void TakeImpulse(const Row& row, float impulse);
    void EndStep(float seconds);

    ConstraintSettings settings;

private:
    Quat RelativeRotation() const;

    Body* _a = nullptr;
    Body* _b = nullptr;
    /// Follows the target at a limited rate; none until there is a dynamic body to drive.
    std::optional<Quat> _easedTarget;
    std::array<float, Row::kSlotCount> _impulses{};
    Vec3 _stepImpulse;
    Vec3 _stepAngularImpulse;
    float _forceLoad = 0;
    float _torqueLoad = 0;
};

}  // namespace engine::simulation

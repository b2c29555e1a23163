#pragma once

#include <memory>

#include "engine/scene/scene_object.h"

namespace engine {

class BodyLink;

/// How an amount acts on a body: through the next step or at once, and divided by the mass or not.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Flags. Positions are frozen along the world's axes, rotations about the body's own.
enum class FrozenAxes {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    Position = 7,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
    Rotation = 56,
    All = 63,
};

constexpr FrozenAxes operator|(FrozenAxes a, FrozenAxes b) {
    return static_cast<FrozenAxes>(static_cast<int>(a) | static_cast<int>(b));
}

/// Lets the simulation move its object. Its shape is every collider on the object and below that has no nearer body.
/// Moving the object, or one above it, puts the body there at once. Vectors are in world space and spin is in
/// radians per second. A vector that is not finite is an `ArgumentFailure`. Setting a value that it already has
/// costs nothing and does not wake it.
class Rigidbody final : public Component {
public:
    static constexpr int kExecutionOrder = -30000;
    static void Describe(TypeBuilder<Rigidbody>& type);

    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return _mass; }
    void SetMass(float mass) { Change(_mass, mass); }
    /// Each step divides the speed, or the spin, by 1 + drag × step.
    float Drag() const { return _drag; }
    void SetDrag(float drag) { Change(_drag, drag); }
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag) { Change(_angularDrag, drag); }
    bool UsesGravity() const { return _useGravity; }
    void SetUsesGravity(bool uses) { Change(_useGravity, uses); }
    /// A kinematic body follows its object, pushes others, and takes no notice of forces and velocities.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);
    FrozenAxes Frozen() const { return _frozen; }
    void SetFrozen(FrozenAxes frozen) { Change(_frozen, frozen); }
    float MaxAngularVelocity() const { return _maxAngularVelocity; }
    void SetMaxAngularVelocity(float speed) { Change(_maxAngularVelocity, speed); }
    /// One solve serves positions and velocities; it runs for the highest count that any awake body asks for.
    int SolverIterations() const { return _solverIterations; }
    void SetSolverIterations(int count) { Change(_solverIterations, count); }
    int SolverVelocityIterations() const { return _solverVelocityIterations; }
    void SetSolverVelocityIterations(int count) { Change(_solverVelocityIterations, count); }

    /// The object's pose: exact during a physics step, and between steps the blend that is drawn.
    Vec3 Position() const { return Node().Position(); }
    void SetPosition(const Vec3& position) { Node().SetPosition(position); }
    Quat Rotation() const { return Node().Rotation(); }
    void SetRotation(const Quat& rotation) { Node().SetRotation(rotation); }
    /// Arrives with the next step and is drawn smoothly. A kinematic body pushes and carries others on its way.
    void MovePosition(const Vec3& position);
    void MoveRotation(const Quat& rotation);
    Vec3 WorldCenterOfMass() const;

    /// Both become zero when the body turns kinematic or is deactivated.
    Vec3 Velocity() const;
    void SetVelocity(const Vec3& velocity);
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(const Vec3& velocity);

    /// These do nothing to a kinematic or inactive body.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    /// The torque is in the body's own axes.
    void AddRelativeTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode = ForceMode::Force);
    /// Pushes the nearest part of the body away from `center`, fading evenly to nothing at `radius` (never, for 0).
    /// The push comes from `upwardsModifier` metres below the centre, so that it also lifts.
    void AddExplosionForce(float force, const Vec3& center, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    /// A body that has been still for half a second costs nothing until something touches or changes it.
    bool IsAsleep() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    friend class BodyLink;

    template <class T>
    void Change(T& field, T value) {
        _settingsChanged |= field != value;
        field = value;
    }
    bool TakesPush(const Vec3& amount);

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    FrozenAxes _frozen = FrozenAxes::None;
    float _maxAngularVelocity = 30;
    int _solverIterations = 12;
    int _solverVelocityIterations = 1;
    /// The inertia about each axis is at least mass × this²; thin limbs tremble without it.
    float _minGyrationRadius = 0.15f;

    bool _settingsChanged = true;
    std::unique_ptr<BodyLink> _link;
};

}  // namespace engine

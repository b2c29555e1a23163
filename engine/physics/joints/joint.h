#pragma once

#include <memory>

#include "engine/physics/rigidbody.h"

namespace engine {

namespace simulation {
class Constraint;
struct ConstraintSettings;
}  // namespace simulation
class Joint;

/// A component that implements this hears when a joint on its object breaks.
class IJointBreakListener {
public:
    /// `force` is the joint's load in newtons. The joint has let go, and is destroyed at the end of the frame.
    virtual void OnJointBroken(Joint& joint, float force) = 0;

protected:
    ~IJointBreakListener() = default;
};

/// Ties the body on its object to a connected body, or to the world when none was given. It is at rest in the poses
/// that the two objects had when it was first enabled, or when its body, an anchor or an axis was last changed.
/// It holds nothing while the connected body is inactive, or once that is destroyed.
/// Setting a value that it already has costs nothing and wakes nobody.
class Joint : public Component {
public:
    static void Describe(TypeBuilder<Joint>& type);

    Joint();
    ~Joint() override;

    Rigidbody* ConnectedBody() const { return _connectedBody.Get(); }
    void SetConnectedBody(Rigidbody* body);
    /// In the space of the joint's own object.
    const Vec3& Anchor() const { return _anchor; }
    void SetAnchor(const Vec3& anchor) { Reframe(_anchor, anchor); }
    /// When set, the connected anchor is wherever the anchor is at rest.
    bool AutoConnectedAnchor() const { return _autoConnectedAnchor; }
    void SetAutoConnectedAnchor(bool isAutomatic) { Reframe(_autoConnectedAnchor, isAutomatic); }
    /// In the space of the connected body, or of the world. Used only when it is not automatic.
    const Vec3& ConnectedAnchor() const { return _connectedAnchor; }
    void SetConnectedAnchor(const Vec3& anchor) { Reframe(_connectedAnchor, anchor); }

    /// The joint breaks when a load exceeds its threshold; infinite by default.
    float BreakForce() const { return _breakForce; }
    void SetBreakForce(float force) { Change(_breakForce, force); }
    float BreakTorque() const { return _breakTorque; }
    void SetBreakTorque(float torque) { Change(_breakTorque, torque); }
    /// What it takes to hold the bodies, smoothed over a few steps. The torque of drives is left out.
    float ForceLoad() const;
    float TorqueLoad() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    template <class T>
    void Change(T& field, const T& value) {
        _settingsChanged |= field != value;
        field = value;
    }
    /// For a field that the rest pose depends on.
    template <class T>
    void Reframe(T& field, const T& value) {
        if (field == value) return;
        field = value;
        TakeRestPose();
    }

private:
    friend class PhysicsWorld;

    /// Fills in what this kind of joint allows and drives.
    virtual void Configure(simulation::ConstraintSettings& settings) const = 0;
    /// The joint's axes in the space of its object.
    virtual Quat LocalAxes() const { return {}; }

    void TakeRestPose();
    void Connect();
    void Sync();
    void Break();

    Ref<Rigidbody> _connectedBody;
    Vec3 _anchor;
    bool _autoConnectedAnchor = true;
    Vec3 _connectedAnchor;
    float _breakForce = kInfinity;
    float _breakTorque = kInfinity;
    /// Whether the colliders of the two bodies may touch each other.
    bool _enableCollision = false;

    bool _hasRestPose = false;
    bool _settingsChanged = true;
    std::unique_ptr<simulation::Constraint> _constraint;
};

}  // namespace engine

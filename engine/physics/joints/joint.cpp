/*
 * Ties two simulated bodies through one constraint that lives as long as the joint. Changes to the
 * body, an anchor or an axis take the rest pose again and reconnect at once. Other changes only
 * raise a flag, which `Sync` clears when it copies the settings over. Disabling disconnects but
 * keeps the rest pose for the next enabling.
 */
#include "engine/physics/joints/joint.h"

#include "engine/base/failure.h"
#include "engine/physics/world/listeners.h"
#include "engine/physics/world/physics_world.h"
#include "engine/scene/destroy.h"

namespace engine {
namespace {

const RegisterTypes<Joint> kTypes;

}  // namespace

void Joint::Describe(TypeBuilder<Joint>& type) {
    type.ExecutionOrder(Rigidbody::kExecutionOrder + 2);
    type.Field("_connectedBody", &Joint::_connectedBody);
    type.Field("_anchor", &Joint::_anchor);
    type.Field("_autoConnectedAnchor", &Joint::_autoConnectedAnchor);
    type.Field("_connectedAnchor", &Joint::_connectedAnchor);
    type.Field("_breakForce", &Joint::_breakForce);
    type.Field("_breakTorque", &Joint::_breakTorque);
    type.Field("_enableCollision", &Joint::_enableCollision);
}

Joint::Joint() : _constraint(std::make_unique<simulation::Constraint>()) {}

Joint::~Joint() = default;

void Joint::SetConnectedBody(Rigidbody* body) {
    if (body && &body->Node() == &Node()) throw ArgumentFailure("{} cannot be connected to its own body", ToString());
    const Ref<Rigidbody> connected = body;
    // Ids tell a destroyed body from none, so passing null after the body is gone still counts as
    // a change and ties the joint to the world.
    if (connected.Id() == _connectedBody.Id()) return;
    _connectedBody = connected;
    TakeRestPose();
}

float Joint::ForceLoad() const {
    return _constraint->ForceLoad();
}

float Joint::TorqueLoad() const {
    return _constraint->TorqueLoad();
}

void Joint::OnEnable() {
    PhysicsWorld::Current().Add(*this);
    _hasRestPose ? Connect() : TakeRestPose();
}

void Joint::OnDisable() {
    _constraint->Disconnect();
    PhysicsWorld::Current().Remove(*this);
}

void Joint::TakeRestPose() {
    // An inactive joint only drops its old pose here, which makes the next `OnEnable` take a new
    // one.
    _hasRestPose = IsActiveAndEnabled();
    if (!_hasRestPose) return;
    const Pose own{_anchor, LocalAxes()};
    // The connected frame starts in world space and stays there when no body is given. With
    // unrotated, unscaled objects, an anchor at (3, 0, 0) in the world becomes (2, 0, 0) for a
    // connected body at (1, 0, 0).
    Pose connected{Node().PointToWorld(_anchor), Node().Rotation() * own.rotation};
    if (_connectedBody) {
        const SceneObject& other = _connectedBody->Node();
        connected = {other.PointToLocal(connected.position), glm::conjugate(other.Rotation()) * connected.rotation};
    }
    // Replaces the position only; the rotation still comes from the rest pose.
    if (!_autoConnectedAnchor) connected.position = _connectedAnchor;
    _constraint->settings.frameA = connected;
    _constraint->settings.frameB = own;
    Connect();
}

void Joint::Connect() {
    _constraint->Disconnect();
    // An empty id means that no body was ever given. An id whose body is gone must hold nothing,
    // rather than fall back to the ground.
    const bool holdsToWorld = _connectedBody.Id() == Identity{};
    if (!holdsToWorld && !_connectedBody) return;
    simulation::Body& own = BodyLink::Of(Node().RequireComponent<Rigidbody>()).Simulated();
    simulation::Body& other =
        holdsToWorld ? PhysicsWorld::Current().Ground() : BodyLink::Of(*_connectedBody).Simulated();
    // The setter refuses this too, but a body read from content does not pass through it.
    if (&own == &other) throw ArgumentFailure("{} is connected to its own body", ToString());
    _constraint->Connect(other, own);
}

void Joint::Sync() {
    // Reads and clears the flag in one go, so several changes cost one update. It starts out true,
    // so the first call fills in everything.
    if (!std::exchange(_settingsChanged, false)) return;
    simulation::ConstraintSettings& settings = _constraint->settings;
    settings.breakForce = _breakForce;
    settings.breakTorque = _breakTorque;
    settings.bodiesCollide = _enableCollision;
    Configure(settings);
    _constraint->WakeBodies();
}

void Joint::Break() {
    // Read before disabling, which disconnects the constraint that the load comes from.
    const float force = ForceLoad();
    SetEnabled(false);
    Destroy(*this);
    TellListeners<IJointBreakListener>(Node(), [&](auto& listener) { listener.OnJointBroken(*this, force); });
}

}  // namespace engine

/*
 * Holds the physical side of a rope link: blending and applying force settings, and switching the
 * springs that tie a link to another body. `MakeConnection` ties the first link to its anchor by
 * the ordinary joint and the last link by the second joint, and `DestroyConnection` releases both
 * through `Disconnect`.
 */
#include "game/fighters/rope/rope_segment.h"

namespace game {
namespace {

const RegisterTypes<RopeSegment> kTypes;

}  // namespace

void ForcesConfig::Describe(TypeBuilder<ForcesConfig>& type) {
    type.Field("springForce", &ForcesConfig::springForce);
    type.Field("springDamper", &ForcesConfig::springDamper);
    type.Field("segementMass", &ForcesConfig::segementMass);
    type.Field("segementDrag", &ForcesConfig::segementDrag);
    type.Field("segementAngularDrag", &ForcesConfig::segementAngularDrag);
}

ForcesConfig ForcesConfig::Lerp(const ForcesConfig& a, const ForcesConfig& b, float t) {
    // With springs of 200 and 400, a `t` of 0.25 gives 250, and a `t` of 1.5 is clamped and gives
    // 400.
    const auto blend = [&](float ForcesConfig::*field) { return a.*field + (b.*field - a.*field) * Clamp01(t); };
    // These values fill the struct by position, so their order must match the order in which the
    // fields are declared.
    return {blend(&ForcesConfig::springForce), blend(&ForcesConfig::springDamper), blend(&ForcesConfig::segementMass),
            blend(&ForcesConfig::segementDrag), blend(&ForcesConfig::segementAngularDrag)};
}

void ForcesConfig::Apply(Rigidbody& body, SpringJoint& joint) const {
    joint.SetSpring(springForce);
    joint.SetDamper(springDamper);
    body.SetMass(segementMass);
    body.SetDrag(segementDrag);
    body.SetAngularDrag(segementAngularDrag);
}

void RopeSegment::Describe(TypeBuilder<RopeSegment>& type) {
    type.Field("_rigidbody", &RopeSegment::_rigidbody);
    type.Field("_joint", &RopeSegment::_joint);
    type.Field("_lastJoint", &RopeSegment::_lastJoint);
}

void RopeSegment::Connect(SpringJoint& joint, engine::Rigidbody& body, const Vec3& anchor) {
    joint.SetAutoConnectedAnchor(false);
    joint.SetAnchor(anchor);
    // The body is set before the joint is enabled, so the spring does not act without one.
    joint.SetConnectedBody(&body);
    joint.SetEnabled(true);
}

void RopeSegment::Disconnect(SpringJoint& joint) {
    // Left enabled without a body, it would hold on to the world's origin.
    joint.SetEnabled(false);
    joint.SetConnectedBody(nullptr);
}

void RopeSegment::ConnectToLastJoint(engine::Rigidbody& body, const Vec3& localAnchor) {
    // The joint stays on the node after a disconnect, so tying the link again reuses it instead of
    // adding another.
    if (!_lastJoint) _lastJoint = Node().AddComponent<SpringJoint>();
    Connect(*_lastJoint, body, localAnchor);
}

}  // namespace game

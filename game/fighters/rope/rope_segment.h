#pragma once

#include "engine/physics/joints/spring_joint.h"
#include "game/game.h"

namespace game {

/// The springs and bodies of a rope's segments, which are all that decides how hard it pulls.
struct ForcesConfig {
    static void Describe(TypeBuilder<ForcesConfig>& type);
    static ForcesConfig Default() { return {}; }
    /// `t` is clamped to 0..1.
    static ForcesConfig Lerp(const ForcesConfig& a, const ForcesConfig& b, float t);

    void Apply(Rigidbody& body, SpringJoint& joint) const;

    float springForce = 200;
    float springDamper = 50;
    float segementMass = 1;
    float segementDrag = 1;
    float segementAngularDrag = 1;
};

/// One link of a rope: a body, sprung to the link before it.
class RopeSegment : public Component {
public:
    static void Describe(TypeBuilder<RopeSegment>& type);

    /// Springs `anchor`, in the segment's space, to the origin of `body`.
    static void Connect(SpringJoint& joint, engine::Rigidbody& body, const Vec3& anchor);
    static void Disconnect(SpringJoint& joint);
    void Connect(engine::Rigidbody& body, const Vec3& localAnchor) { Connect(*_joint, body, localAnchor); }
    /// The same by a second joint, which is added when first needed.
    void ConnectToLastJoint(engine::Rigidbody& body, const Vec3& localAnchor);

    engine::Rigidbody& Rigidbody() const { return *_rigidbody; }
    SpringJoint& Joint() const { return *_joint; }
    /// Null unless the segment has held the rope's far end.
    SpringJoint* LastJoint() const { return _lastJoint.Get(); }

private:
    Ref<engine::Rigidbody> _rigidbody;
    Ref<SpringJoint> _joint;
    Ref<SpringJoint> _lastJoint;
};

}  // namespace game

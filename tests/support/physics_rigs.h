/*
 * Builds physics rigs from plain scene objects and keeps them moving without input.
 * `Ragdoll::Create` turns a table of bones into nested, jointed bodies; `PullingRope::Create`
 * strings segments between two bodies on springs. After that, each retunes its joints or springs
 * in `OnPhysicsStep`, the ragdoll by the clock and the rope by its growing pull. Ground sensors
 * reach the ragdoll through a pointer to its `grounded` flag.
 */
#pragma once

#include <array>
#include <vector>

#include "engine/physics/colliders/basic_colliders.h"
#include "engine/physics/joints/configurable_joint.h"
#include "engine/physics/joints/fixed_joint.h"
#include "engine/physics/joints/spring_joint.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"

/// A driven ragdoll and a rope made from the engine's components alone, for the physics tests and benchmarks.
namespace engine::rigs {

inline SceneObject& AddObject(const Vec3& position, SceneObject* parent = nullptr) {
    SceneObject& object = SceneObject::Create("part", parent);
    object.SetPosition(position);
    return object;
}

inline Rigidbody& AddBody(const Vec3& position, float mass, SceneObject* parent = nullptr) {
    Rigidbody& body = AddObject(position, parent).AddComponent<Rigidbody>();
    body.SetMass(mass);
    return body;
}

inline void AddWall(const Vec3& center, const Vec3& size) {
    AddObject(center).AddComponent<BoxCollider>().SetSize(size);
}

/// Notes that its bone stands on something.
struct GroundSensor : Component, IContactListener {
    // A normal with y above 0.5 lies within 60 degrees of straight up, so walls don't count. The
    // flag is only raised here, as the bones share it and one must not undo another's.
    void OnContactStay(const Collision& collision) override { *grounded |= collision.contacts[0].normal.y > 0.5f; }

    bool* grounded = nullptr;
};

/// Thirteen nested bones of 25 kg that wave their arms and balance on their hips, below a root pinned to the hips.
struct Ragdoll : Component {
    // Parents come before their children, since `AddBone` needs the parent's body.
    enum Bone { Hips, Chest, Head, ArmL, ForearmL, ArmR, ForearmR, ThighL, ShinL, FootL, ThighR, ShinR, FootR, Count };

    struct Plan {
        Bone parent;
        // The shares add up to 1.
        float massShare;
        // Where the joint turns, in the root's space; it becomes the origin of the bone's object.
        Vec3 pivot;
        Vec3 center;
        /// Without depth: a capsule's radius and height.
        Vec3 size;
        ConfigurableJoint::AngularLimits limits;
    };

    // Rows follow the order of `Bone`. The hips name themselves as parent, which is never looked
    // up.
    static constexpr Plan kPlans[Count] = {
        {Hips, .16f, {0, 1, 0}, {0, 1, 0}, {.32, .2, .2}, {}},
        {Hips, .20f, {0, 1.1, 0}, {0, 1.32, 0}, {.34, .4, .2}, {-30, 45, 35, 30}},
        {Chest, .08f, {0, 1.53, 0}, {0, 1.67, 0}, {.11, .26, 0}, {-40, 40, 60, 35}},
        {Chest, .05f, {-.23, 1.48, 0}, {-.23, 1.33, 0}, {.05, .3, 0}, {-150, 60, 70, 100}},
        {ArmL, .05f, {-.23, 1.18, 0}, {-.23, .99, 0}, {.045, .38, 0}, {-140, 5, 15, 15}},
        {Chest, .05f, {.23, 1.48, 0}, {.23, 1.33, 0}, {.05, .3, 0}, {-150, 60, 70, 100}},
        {ArmR, .05f, {.23, 1.18, 0}, {.23, .99, 0}, {.045, .38, 0}, {-140, 5, 15, 15}},
        {Hips, .08f, {-.1, .92, 0}, {-.1, .71, 0}, {.075, .42, 0}, {-100, 30, 30, 50}},
        {ThighL, .06f, {-.1, .5, 0}, {-.1, .29, 0}, {.055, .42, 0}, {-5, 130, 15, 15}},
        {ShinL, .04f, {-.1, .08, 0}, {-.1, .04, .04}, {.1, .08, .26}, {-30, 40, 20, 20}},
        {Hips, .08f, {.1, .92, 0}, {.1, .71, 0}, {.075, .42, 0}, {-100, 30, 30, 50}},
        {ThighR, .06f, {.1, .5, 0}, {.1, .29, 0}, {.055, .42, 0}, {-5, 130, 15, 15}},
        {ShinR, .04f, {.1, .08, 0}, {.1, .04, .04}, {.1, .08, .26}, {-30, 40, 20, 20}},
    };

    static Ragdoll& Create(const Vec3& position, float scale = 1) {
        Rigidbody& root = AddBody(position, 1);
        root.SetUsesGravity(false);
        // Must come before the bones, which are placed through the root's scale.
        root.Node().SetLocalScale(Vec3(scale));
        Ragdoll& ragdoll = root.Node().AddComponent<Ragdoll>();
        ragdoll.scale = scale;
        for (int bone = 0; bone < Count; ++bone) ragdoll.AddBone(bone);
        root.Node().AddComponent<FixedJoint>().SetConnectedBody(ragdoll.bones[Hips].Get());
        // Neighbours overlap: a thigh reaches up to 0.92 while the hips' box begins at 0.9.
        // Contacts between them would fight the joints. The list is gathered once, so the bones
        // must all be there.
        const auto colliders = root.Node().GetComponentsInChildren<Collider>();
        for (Collider* a : colliders) {
            for (Collider* b : colliders) Physics::IgnoreCollision(*a, *b);
        }
        return ragdoll;
    }

    void AddBone(int bone) {
        const Plan& plan = kPlans[bone];
        SceneObject& parent = bone == Hips ? Node() : bones[plan.parent]->Node();
        // At scale 1 the chest starts 1.1 above the root and weighs 25 * 0.20 = 5 kg.
        bones[bone] = AddBody(Node().PointToWorld(plan.pivot), 25 * plan.massShare * scale, &parent);
        bones[bone]->SetAngularDrag(4);
        SceneObject& object = bones[bone]->Node();
        if (plan.size.z > 0) {
            object.AddComponent<BoxCollider>().SetSize(plan.size);
        } else {
            auto& capsule = object.AddComponent<CapsuleCollider>();
            capsule.SetRadius(plan.size.x);
            capsule.SetHeight(plan.size.y);
        }
        // The object sits at its pivot, so the chest's box moves up by 1.32 - 1.1 = 0.22.
        object.RequireComponent<Collider>().SetCenter(plan.center - plan.pivot);
        object.AddComponent<GroundSensor>().grounded = &grounded;
        joints[bone] = object.AddComponent<ConfigurableJoint>();
        joints[bone]->SetRotationDriveMode(RotationDriveMode::Slerp);
        // The hips' joint gets no connected body or limits, only the drive that balances them.
        if (bone == Hips) return;
        joints[bone]->SetConnectedBody(bones[plan.parent].Get());
        joints[bone]->SetLinearMotion(ConfigurableJoint::Motions::All(JointMotion::Locked));
        joints[bone]->SetAngularMotion(ConfigurableJoint::Motions::All(JointMotion::Limited));
        joints[bone]->SetAngularLimits(plan.limits);
    }

    void OnPhysicsStep() override {
        const float phase = static_cast<float>(Time::Now()) * kPi;
        // A wave takes two seconds. The bend goes from 0 to -0.3 radians, reached after one
        // second, where the cosine is -1.
        const float wave = std::sin(phase), bend = -0.15f * (1 - std::cos(phase));
        // The legs are not listed, so their pitch is 0.
        const std::array<float, Count> pitches{0, 0.03f * wave, -0.05f * wave, 0.4f * wave, bend, -0.4f * wave, bend};
        for (int bone = 0; bone < Count; ++bone) {
            if (!joints[bone]) continue;
            const bool isDriven = !isLimp && (bone != Hips || grounded);
            joints[bone]->SetSlerpDrive(isDriven ? JointDrive{1500 * scale, 10 * scale, kInfinity} : JointDrive{});
            joints[bone]->SetTargetRotation(AngleAxis(isLimp ? 0 : -pitches[bone] * kRadiansToDegrees, kRight));
            joints[bone]->SetBreakForce(isBreakable ? 500 * scale : kInfinity);
            joints[bone]->SetBreakTorque(isBreakable ? 250 * scale : kInfinity);
        }
        // Unless a sensor reports ground again before the next step, the hips go undriven in it.
        grounded = false;
    }

    int BrokenCount() const { return static_cast<int>(std::ranges::count(joints, nullptr)); }

    /// The greatest distance between the two sides of an unbroken joint.
    float WidestGap() const {
        float widest = 0;
        for (int bone = Chest; bone < Count; ++bone) {
            const Plan& plan = kPlans[bone];
            // The parent's side of the joint, from the parent's own pivot: the head's socket is
            // 1.53 - 1.1 = 0.43 above the chest's origin.
            const Vec3 socket = bones[plan.parent]->Node().PointToWorld(plan.pivot - kPlans[plan.parent].pivot);
            if (joints[bone]) widest = std::max(widest, glm::distance(socket, bones[bone]->Position()));
        }
        return widest;
    }

    std::array<Ref<Rigidbody>, Count> bones;
    std::array<Ref<ConfigurableJoint>, Count> joints;
    float scale = 1;
    bool grounded = false;
    bool isLimp = false;
    bool isBreakable = false;
};

/// Eleven segments on springs, which go from slack to pulling in two seconds.
struct PullingRope : Component {
    /// An anchor fixed to the middle of a body.
    static Rigidbody& AnchorOn(Rigidbody& body) {
        Rigidbody& anchor = AddBody(body.WorldCenterOfMass(), 0.25f);
        anchor.Node().AddComponent<FixedJoint>().SetConnectedBody(&body);
        return anchor;
    }

    static Rigidbody& AnchorAt(const Vec3& point) {
        Rigidbody& anchor = AddBody(point, 1);
        // Kinematic, so the rope cannot drag it along.
        anchor.SetKinematic(true);
        return anchor;
    }

    static PullingRope& Create(Rigidbody& a, Rigidbody& b) {
        auto& rope = AddObject(Vec3(0)).AddComponent<PullingRope>();
        Rigidbody* previous = &a;
        // Segments lie at tenths of the way, the first on `a` and the last on `b`. Each is tied to
        // the body before it and the last also to `b`, which makes twelve springs.
        for (int i = 0; i <= 10; ++i) {
            Rigidbody& segment = AddBody(Lerp(a.Position(), b.Position(), i / 10.0f), 1, &rope.Node());
            rope.segments.push_back(segment);
            rope.Tie(segment, *std::exchange(previous, &segment), {0, 0, -0.02f});
        }
        rope.Tie(*previous, b, Vec3(0));
        return rope;
    }

    void Tie(Rigidbody& segment, Rigidbody& to, const Vec3& anchor) {
        auto& spring = segment.Node().AddComponent<SpringJoint>();
        spring.SetAutoConnectedAnchor(false);
        spring.SetAnchor(anchor);
        spring.SetConnectedBody(&to);
        springs.push_back(spring);
    }

    void OnPhysicsStep() override {
        // After one second the pull is 0.5, which gives a spring of 10 + 0.5 * 3990 = 2005.
        pull = Clamp01(pull + Time::Delta() / 2);
        for (const auto& spring : springs) {
            spring->SetSpring(Lerp(10.0f, 4000.0f, pull));
            spring->SetDamper(Lerp(2.0f, 200.0f, pull));
        }
        for (const auto& segment : segments) {
            // Replaces the mass of 1 from `Create` at the first step.
            segment->SetMass(Lerp(0.005f, 0.1f, pull));
            segment->SetDrag(1 + pull);
            segment->SetAngularDrag(1);
        }
    }

    std::vector<Ref<Rigidbody>> segments;
    std::vector<Ref<SpringJoint>> springs;
    float pull = 0;
};

}  // namespace engine::rigs

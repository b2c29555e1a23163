#pragma once

#include "engine/content/assets.h"
#include "engine/physics/colliders/basic_colliders.h"
#include "engine/scene/instantiate.h"
#include "game/fighters/character/animations_controller.h"
#include "game/fighters/character/damagable_character.h"
#include "game/fighters/melee/character_follower.h"
#include "game/fighters/melee/character_kinematic_ragdoll.h"
#include "game/fighters/ragdoll/active_ragdoll.h"
#include "game/fighters/rope/rope.h"

/// The shipped robot and rope, set up without a player, for tests and benchmarks. The pools must have started.
namespace game::robots {

inline SceneObject& AddBlock(const Vec3& center, const Vec3& size) {
    SceneObject& block = SceneObject::Create("block");
    block.SetPosition(center);
    block.AddComponent<BoxCollider>().SetSize(size);
    return block;
}

/// A view of one robot. Its modules start with the next frame.
struct Robot {
    static Robot Add(const Vec3& position, float yaw = 180) {
        const Pose pose{position, AngleAxis(yaw, kUp)};
        return {Instantiate(Assets::Load<SceneObject>("characters/robot"), nullptr, pose)};
    }

    template <class Module>
    Module& Get() const {
        return *Ref(root->GetComponentInChildren<Module>(Search::IncludeInactive));
    }
    DamagableCharacter& Health() const { return Get<DamagableCharacter>(); }
    ActiveRagdoll& Ragdoll() const { return Get<ActiveRagdoll>(); }
    CharacterKinematicRagdoll& Walker() const { return Get<CharacterKinematicRagdoll>(); }
    RigController& Rig() const { return Ragdoll().PhysicsRig(); }
    BoneComponent& Part(HumanoidBone bone) const { return *Ref(Rig().TryGetBoneComponent(bone)); }
    Rigidbody& Body(HumanoidBone bone) const { return *Part(bone).Bone().Body; }
    Vec3 Hips() const { return Body(HumanoidBone::Hips).Position(); }

    /// As its section does when the fight begins.
    void Activate() const {
        for (ILevelActor* actor : root->GetComponentsInChildren<ILevelActor>()) actor->OnActorActivated();
    }

    /// The middle of a bone, for a rope.
    ConnectionPoint PointOn(HumanoidBone bone) const {
        return ConnectionPoint::Dynamic(Body(bone), Body(bone).WorldCenterOfMass(), kUp);
    }

    /// As if its joint had been overloaded.
    void Break(HumanoidBone bone) const {
        Joint& joint = *Part(bone).Bone().Joint;
        joint.SetEnabled(false);
        Part(bone).OnJointBroken(joint, 1000);
    }

    bool Has(HumanoidBone bone) const { return Rig().TryGetBone(bone) != nullptr; }
    int LostBones() const { return kBodyCount - static_cast<int>(Rig().ActiveBoneComponents().Count()); }

    static constexpr int kBodyCount = 11;

    Ref<SceneObject> root;
};

inline ConnectionPoint FixedPoint(const Vec3& position) {
    SceneObject& holder = SceneObject::Create("fixed_point");
    holder.SetPosition(position);
    return ConnectionPoint::Static(holder, position, kUp);
}

/// A finite rope pulls; any other is slack, as after a first shot.
inline Rope& Tie(const ConnectionPoint& a, const ConnectionPoint& b, bool isFinite = true) {
    Rope& rope = *Assets::Load<UniversalPoolObject>("ropes/pool").Get<Rope>();
    rope.SetAttractionEnabled(isFinite);
    rope.MakeConnection(a, b, isFinite);
    return rope;
}

}  // namespace game::robots

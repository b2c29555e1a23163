#pragma once

#include "engine/base/callback_list.h"
#include "game/fighters/damage/damagable.h"
#include "game/fighters/ragdoll/bone.h"
#include "game/fighters/rope/rope_agent.h"

namespace game {

class DamagableCharacter;
class RigController;

/// On each bone of a physics rig that has a body: the way from a hit or a rope to the character, until its joint
/// breaks.
class BoneComponent : public Component,
                      public IDamagableProvider,
                      public IRopeAgent,
                      public IContactListener,
                      public IJointBreakListener {
public:
    using BoneBreakCallback = Callback<BoneComponent&, float>;
    using CollisionCallback = Callback<BoneComponent&, const Collision&>;

    static BoneComponent& AttachToBone(game::RigController& rigController, const game::Bone& bone);

    const game::Bone& Bone() const { return _bone; }
    /// Whether its own joint broke. A bone that left the rig on a broken one does not count.
    bool Breaked() const { return _breaked; }
    Ref<game::RigController> RigController() const { return _rigController; }
    /// The character that it belongs or belonged to.
    Ref<game::DamagableCharacter> DamagableCharacter() const { return _damagableCharacter; }

    /// Both are null once it has left the rig, on its own joint or on one above it.
    IDamagable* GetDamagable() override;
    game::DamagableCharacter* GetDamagableCharacter() const;

    Character* GetBoneOwner() const override;
    game::ConnectionConfig ConnectionConfig() const override { return {false, 0.25f, 0}; }
    void RegisterRope(Rope& rope, const Connection& connection, const ConnectedPoint& point) override;
    void UnregisterRope(Rope& rope, const Connection& connection, const ConnectedPoint& point) override;

    /// Called by the rig as the bone leaves it.
    void LeaveRig() { _leftRig = true; }

    void OnJointBroken(Joint& joint, float force) override;
    void OnContactStay(const Collision& collision) override { CollisionStay.Raise(*this, collision); }
    void OnContactEnd(const Collision& collision) override { CollisionExit.Raise(*this, collision); }

    /// With the load that broke the joint.
    CallbackList<BoneComponent&, float> BoneBreaked;
    CallbackList<BoneComponent&, const Collision&> CollisionStay;
    CallbackList<BoneComponent&, const Collision&> CollisionExit;

private:
    game::Bone _bone;
    bool _breaked = false;
    bool _leftRig = false;
    Ref<game::RigController> _rigController;
    Ref<game::DamagableCharacter> _damagableCharacter;
};

}  // namespace game

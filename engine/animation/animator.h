#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/humanoid_bone.h"
#include "engine/animation/states/state_player.h"
#include "engine/base/collections/ordered_set.h"

namespace engine {

/// What an animator leaves undone while no camera looks its way.
enum class AnimatorCulling {
    /// Nothing. Anything that the game depends on, such as a ragdoll's target pose, needs this.
    None,
    /// States and events go on, but the bones stay.
    Pose,
    Everything,
};

/// Plays a controller on the objects below it, between `OnFrame` and `OnLateFrame`, in scaled time. Disabling it pauses
/// it. Deactivating its object resets states, parameters and bones, so a pooled rig comes back as new.
class Animator : public Component {
public:
    static void Describe(TypeBuilder<Animator>& type);

    Ref<AnimatorController> Controller() const { return _controller; }
    /// Another controller starts in its first state, with its own parameter values.
    void SetController(Ref<AnimatorController> controller);

    /// The object below this one that is named like the bone, or null. It works while disabled too.
    SceneObject* FindBone(HumanoidBone bone) const { return Skeleton::Find(Node(), BoneName(bone)); }

    /// Parameters, by name or by `AnimatorParameterId`. They count from the next evaluation, and a trigger stays set
    /// until a transition takes it. One that the controller lacks is warned of once, is not set, and reads as zero.
    void SetFloat(AnimatorParameterKey key, float value) { Set(key, AnimatorParameterType::Float, value); }
    void SetInt(AnimatorParameterKey key, int value) { Set(key, AnimatorParameterType::Int, value); }
    void SetBool(AnimatorParameterKey key, bool value) { Set(key, AnimatorParameterType::Bool, value); }
    void SetTrigger(AnimatorParameterKey key) { Set(key, AnimatorParameterType::Trigger, 1); }
    void ResetTrigger(AnimatorParameterKey key) { Set(key, AnimatorParameterType::Trigger, 0); }
    float GetFloat(AnimatorParameterKey key) { return static_cast<float>(Get(key, AnimatorParameterType::Float)); }
    int GetInt(AnimatorParameterKey key) { return ToInt(Get(key, AnimatorParameterType::Int)); }
    bool GetBool(AnimatorParameterKey key) { return Get(key, AnimatorParameterType::Bool) != 0; }

    /// The state that is playing or being faded into; empty without a controller.
    std::string_view StateName();

    /// Whether the `travel` of clips moves the object.
    bool AppliesRootMotion() const { return _applyRootMotion; }
    void SetApplyRootMotion(bool apply) { _applyRootMotion = apply; }
    AnimatorCulling Culling() const { return _culling; }
    void SetCulling(AnimatorCulling culling) { _culling = culling; }

    /// Poses the bones as `clip` has them after `seconds`, and those that it leaves out at rest. It raises no events,
    /// and the controller takes over again at its next evaluation.
    void Sample(const AnimationClip& clip, float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationWorld;

    void Advance(float seconds);
    bool IsInView() const;
    void Deliver(const PlayerNotice& notice);
    void CallReceivers(const std::string& method);

    /// Null without a controller.
    StatePlayer* Player();
    AnimatorParameter* FindOwnParameter(const AnimatorParameterKey& key, AnimatorParameterType type);
    void Set(const AnimatorParameterKey& key, AnimatorParameterType type, double value);
    double Get(const AnimatorParameterKey& key, AnimatorParameterType type);

    Ref<AnimatorController> _controller;
    bool _applyRootMotion = false;
    AnimatorCulling _culling = AnimatorCulling::None;
    /// For culling: the reach of the animated body from this object, in its own units.
    float _radius = 2.5f;

    Skeleton _skeleton;
    std::optional<StatePlayer> _player;
    std::vector<PlayerNotice> _notices;
    /// The ids of the missing parameters and event methods that have been warned of.
    OrderedSet<int> _warned;
};

}  // namespace engine

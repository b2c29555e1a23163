/*
 * Drives one controller: a StatePlayer works out states and poses, and the Skeleton puts the poses
 * on the bones. The player is made on first need, so parameters can be set before the first
 * evaluation, and dropping it is how the animator starts afresh. Each Advance moves the states,
 * applies the pose and root motion, and only then calls out to behaviours and event receivers.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_world.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

const RegisterTypes<Animator> kTypes;

}  // namespace

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Field("controller", &Animator::_controller).Field("applyRootMotion", &Animator::_applyRootMotion);
    type.Field("culling", &Animator::_culling).Field("radius", &Animator::_radius);
    type.Method(
        "SetTrigger", +[](Animator& animator, std::string_view name) { animator.SetTrigger(name); });
}

void Animator::OnEnable() {
    AnimationWorld::Current().animators.Add(this);
}

void Animator::OnDisable() {
    AnimationWorld::Current().animators.Remove(this);
    // An active object means that only this component was disabled, which is a pause: the player
    // and the pose stay. Otherwise both are reset, with an empty pose for the bones.
    if (Node().IsActive()) return;
    _player.reset();
    _skeleton.Apply({});
}

void Animator::SetController(Ref<AnimatorController> controller) {
    // Setting the same controller again must not restart its states or lose its parameter values.
    if (controller == _controller) return;
    _controller = controller;
    _player.reset();
}

StatePlayer* Animator::Player() {
    if (!_controller) return nullptr;
    return _player ? &*_player : &_player.emplace(*_controller, _skeleton);
}

std::string_view Animator::StateName() {
    const StatePlayer* player = Player();
    return player ? std::string_view(player->State().name) : std::string_view();
}

AnimatorParameter* Animator::FindOwnParameter(const AnimatorParameterKey& key, AnimatorParameterType type) {
    StatePlayer* player = Player();
    if (!player) return nullptr;
    for (AnimatorParameter& parameter : player->Parameters()) {
        // The type must match too, so a float asked for as a bool counts as missing.
        if (parameter.id == key.id && parameter.type == type) return &parameter;
    }
    if (_warned.Add(key.id)) {
        const std::string name = key.name.empty() ? fmt::format("of id {}", key.id) : std::string(key.name);
        Log::Warning("The controller of {} has no {} parameter {}", Node().Path(), EnumName(type), name);
    }
    return nullptr;
}

void Animator::Set(const AnimatorParameterKey& key, AnimatorParameterType type, double value) {
    if (AnimatorParameter* parameter = FindOwnParameter(key, type)) parameter->value = value;
}

double Animator::Get(const AnimatorParameterKey& key, AnimatorParameterType type) {
    const AnimatorParameter* parameter = FindOwnParameter(key, type);
    return parameter ? parameter->value : 0;
}

void Animator::Sample(const AnimationClip& clip, float seconds) {
    SkeletonPose pose;
    // Evaluate takes the time as a fraction of the clip: 0.5 seconds into a clip of 2 seconds is
    // 0.25. The player is not touched, so its state survives the sampling.
    _skeleton.Evaluate(_skeleton.Bind(Node(), &clip, false), seconds / clip.Length(), pose);
    _skeleton.Apply(pose);
}

void Animator::Advance(float seconds) {
    StatePlayer* player = Player();
    if (!player) return;
    const bool culled = _culling != AnimatorCulling::None && !IsInView();
    if (culled && _culling == AnimatorCulling::Everything) return;

    _notices.clear();
    player->Bind(Node());
    player->Advance(seconds, _notices);
    // With Pose culling only this step is skipped; states, root motion and notices carry on.
    if (!culled) _skeleton.Apply(player->EvaluatePose());
    // Travel is a velocity in the object's own space, so 2 along z for 0.5 seconds is the local
    // point 1 along z, which is then turned into a world position.
    if (_applyRootMotion) Node().SetPosition(Node().PointToWorld(player->Travel() * seconds));
    // Last, because a receiver may swap the controller or deactivate the object, which destroys
    // the player that the lines above use.
    for (const PlayerNotice& notice : _notices) Guarded([&] { Deliver(notice); });
}

bool Animator::IsInView() const {
    // A cube around the object's origin, 5 units wide for a radius of 2.5. Without a camera that
    // draws the object's layer, it counts as out of view.
    const Bounds reach = Bounds{{}, Vec3(2 * _radius)}.Transformed(Node().LocalToWorld());
    return std::ranges::any_of(Camera::All(), [&](const Ref<Camera>& camera) {
        return camera && camera->Layers().Contains(Node().GetLayer()) && camera->CurrentView().Sees(reach);
    });
}

void Animator::Deliver(const PlayerNotice& notice) {
    // Tested for each notice, since an earlier one in the same batch may have disabled the
    // animator; the rest are then dropped.
    if (!notice.source || !IsActiveAndEnabled()) return;
    if (notice.event) return CallReceivers(notice.event->call);
    for (const auto& behaviour : notice.state->behaviours) {
        if (behaviour) std::invoke(notice.hook, *behaviour, *this);
    }
}

void Animator::CallReceivers(const std::string& method) {
    bool received = false;
    for (Component& component : Node().Components()) {
        const BoundMethod found = component.FindMethod(method);
        if (!found || found.info->parameter) continue;
        received = true;
        Guarded([&] { found.Invoke(); });
    }
    // Method names are hashed into the same set as parameter ids, so each is warned of once per
    // animator.
    if (!received && _warned.Add(AnimatorParameterId(method))) {
        Log::Warning("No component of {} receives the animation event {}", Node().Path(), method);
    }
}

}  // namespace engine

/*
 * Plays the part of a caged character that calls for help, cheers when its cage breaks, runs to
 * the player and shrinks out of sight. The cage's event starts the chain, a delayed call leads to
 * the run, and the end of each tween leads to the next stage. The particles and the animation
 * controller are optional, but the cage is required.
 */
#include "game/fighters/hostage/hostage.h"

#include "framework/core/delayed_call.h"
#include "framework/tweening/modules/position_module.h"
#include "framework/tweening/modules/scale_module.h"
#include "game/fighters/hostage/hostage_animation_controller.h"
#include "game/level_play/pieces/cage.h"
#include "game/level_play/player/player.h"

namespace game {
namespace {

const RegisterTypes<Hostage> kTypes;

}  // namespace

void Hostage::Describe(TypeBuilder<Hostage>& type) {
    type.Field("_happyDuration", &Hostage::_happyDuration);
    type.Field("_happyParticle", &Hostage::_happyParticle);
    type.Field("_helpParticle", &Hostage::_helpParticle);
    type.Field("_runSpeed", &Hostage::_runSpeed);
    type.Field("_runEase", &Hostage::_runEase);
    type.Field("_stopShort", &Hostage::_stopShort);
    type.Field("_vanishDuration", &Hostage::_vanishDuration);
}

void Hostage::Init() {
    _cage = Node().GetComponentInParents<Cage>();
    if (!_cage) throw Failure("Hostage can't function without Cage at its root");
    _cage->Destructed.Subscribe(this, &Hostage::OnCageDestructed);
}

HostageAnimationController* Hostage::AnimationController() const {
    return Owner()->Node().GetComponent<HostageAnimationController>();
}

void Hostage::OnActorActivated() {
    // A cage can be shot open from the section before.
    if (_cage && _cage->IsDestructed()) return;
    if (_helpParticle) _helpParticle.value->Play();
    if (auto* animations = AnimationController()) animations->StartHelp();
}

void Hostage::OnCageDestructed() {
    if (auto* animations = AnimationController()) animations->StartHappy();
    if (_helpParticle) _helpParticle.value->Stop();
    if (_happyParticle) _happyParticle.value->Play();
    // The hostage counts as saved when the cage breaks, not when it reaches the player.
    sSaved->Raise(*this);
    DelayedCall::WaitForSeconds(this, _happyDuration, [this] { RunToPlayer(); });
}

void Hostage::RunToPlayer() {
    if (!Owner()) return;
    if (auto* animations = AnimationController()) animations->StartRun();

    const SceneObject& player = Player::Instance().Value()->Node();
    // Picks the side of the player on which the hostage already is, so that it need not cross
    // over. A local x of 2 gives a point 0.5 to the right, and -2 one 0.5 to the left. The point
    // is taken once and does not follow the player.
    const float side = player.PointToLocal(Node().Position()).x > 0 ? 0.5f : -0.5f;
    const Vec3 finalPoint = player.PointToWorld(kRight * side);
    // The run ends at `stop` but looks at `finalPoint`, since a point that has been reached gives
    // no direction to look in.
    const Vec3 stop = StopShortOf(finalPoint);
    const float duration = glm::distance(Node().Position(), stop) / _runSpeed;
    // A tween without a duration would never end.
    if (duration == 0) return Vanish();

    _movementTween = Tween::Create(duration)
                         .AddModule(PositionModule::Get(Node(), stop))
                         .SetEase(_runEase)
                         .AddOnUpdate(this, [this, finalPoint] { Node().LookAt(finalPoint); })
                         .AddOnComplete(this, [this] { Vanish(); });
    _movementTween.Push();
}

Vec3 Hostage::StopShortOf(const Vec3& point) const {
    const Vec3 way = point - Node().Position();
    const float length = glm::length(way);
    // Close enough already: staying put gives the run a duration of zero, which leads straight to
    // `Vanish`.
    if (length <= _stopShort) return Node().Position();
    // Takes the last part off the way. With a way of 10 and a `_stopShort` of 2, a fifth is taken
    // back and the run covers 8.
    return point - way * (_stopShort / length);
}

void Hostage::Vanish() {
    // Hides the hostage at once, as a tween of no length could not do it on completion.
    if (_vanishDuration <= 0) return Node().SetActive(false);
    _movementTween =
        Tween::Create(_vanishDuration).AddModule(ScaleModule::Get(Vec3(0), Node())).AddOnComplete(this, [this] {
            Node().SetActive(false);
        });
    _movementTween.Push();
}

}  // namespace game

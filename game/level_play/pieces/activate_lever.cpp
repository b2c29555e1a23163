/*
 * A finite rope presses the lever, which starts its activatables and counts their reports of
 * completion. If it retracts, the last report starts the tween back to rest, and the end of that
 * tween frees the lever and the rope. `_active` holds from the press to that end, and meanwhile
 * another rope cannot press it.
 */
#include "game/level_play/pieces/activate_lever.h"

#include "framework/core/delayed_call.h"
#include "framework/tweening/tweening_extentions.h"
#include "game/fighters/rope/static_rope_mesh.h"
#include "game/progression/tutorial/world_target_tutorial.h"

namespace game {
namespace {

const RegisterTypes<ActivateLever> kTypes;

}  // namespace

void ActivateLever::Describe(TypeBuilder<ActivateLever>& type) {
    type.Field("_pressTween", &ActivateLever::_pressTween);
    type.Field("_expandTween", &ActivateLever::_expandTween);
    type.Field("_retract", &ActivateLever::_retract);
    type.Field("_activationFX", &ActivateLever::_activationFX);
    type.Field("_fxDealy", &ActivateLever::_fxDealy);
    type.Field("_tutorial", &ActivateLever::_tutorial);
    type.Field("_activatable", &ActivateLever::_activatable);
    type.Field("_event", &ActivateLever::_event);
}

void ActivateLever::OnStart() {
    TweeningExtentions::ConstructTweenAndComplete(*_expandTween, _tweenHandle, true);
}

void ActivateLever::OnActorActivated() {
    if (_tutorial) _tutorial->Activate();
}

void ActivateLever::OnActorDeactivated() {
    if (_tutorial) _tutorial->Deactivate();
}

void ActivateLever::RegisterRope(Rope&, const Connection& connection, const ConnectedPoint& point) {
    Extenstions::TrySpawnSmallMesh(point);
    if (_tutorial) _tutorial->Deactivate();
    // A rope that is not finite still gets its small mesh and ends the hint, but presses nothing.
    if (_active || !connection.IsFinite) return;
    _lastRope = RopeTie(connection);
    Press();
}

void ActivateLever::Press() {
    DelayedCall::WaitForSeconds(this, _fxDealy, [this] { _activationFX->Play(); });
    // Set before the activatables start, since a completion reported while this is false is
    // ignored.
    _active = true;
    // Pressed first, so that an activatable that completes at once can retract it.
    TweeningExtentions::ConstructTweenAndPush(*_pressTween, _tweenHandle);
    for (const Ref<Activatable>& activatable : _activatable) {
        // A retracted lever can be pressed again; a second subscription would count one completion
        // twice.
        activatable->ActivationCompleted.Unsubscribe(this, &ActivateLever::OnActivationCompleted);
        activatable->ActivationCompleted.Subscribe(this, &ActivateLever::OnActivationCompleted);
        activatable->OnLeverActivate();
    }
    _event.Raise();
}

void ActivateLever::OnActivationCompleted() {
    // Another lever may drive the same thing.
    if (!_active) return;
    // With 3 activatables, the first two reports bring the count to 1 and 2 and return; the third
    // goes on.
    if (++_activationCompletedCount < std::ssize(_activatable) || !_retract) return;
    _activationCompletedCount = 0;
    TweeningExtentions::ConstructTweenAndPush(*_expandTween, _tweenHandle);
    _tweenHandle.AddOnCompleteIfAlive(this, &ActivateLever::OnRetracted);
}

void ActivateLever::OnRetracted() {
    _active = false;
    // The member is emptied before the tie lets go, so a tie made during that call is kept.
    std::exchange(_lastRope, {}).LetGo();
}

}  // namespace game

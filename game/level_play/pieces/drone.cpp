/*
 * A finite rope switches off the drone's colliders and starts the wind-up tween, whose timeline
 * calls `FlyOff`. That starts the timer, and each frame then moves the drone until the timer ends
 * the flight and lets the rope go. Bobbing poses only the model, so it never disturbs the path of
 * the node.
 */
#include "game/level_play/pieces/drone.h"

#include "engine/physics/colliders/collider.h"
#include "engine/scene/time.h"
#include "framework/tweening/tweening_extentions.h"
#include "game/fighters/rope/static_rope_mesh.h"
#include "game/progression/tutorial/world_target_tutorial.h"

namespace game {
namespace {

const RegisterTypes<Drone> kTypes;

}  // namespace

void Drone::Describe(TypeBuilder<Drone>& type) {
    type.Field("_connectionConfig", &Drone::_connectionConfig);
    type.Field("_tutorial", &Drone::_tutorial);
    type.Field("_flyOffDirection", &Drone::_flyOffDirection);
    type.Field("_flyOffDuration", &Drone::_flyOffDuration);
    type.Field("_flyOffMaxSpeed", &Drone::_flyOffMaxSpeed);
    type.Field("_flyOffAcceleration", &Drone::_flyOffAcceleration);
    type.Field("_flyOffTween", &Drone::_flyOffTween);
    type.Field("_floatingModel", &Drone::_floatingModel);
    type.Field("_floatingSpeed", &Drone::_floatingSpeed);
    type.Field("_floatingRadius", &Drone::_floatingRadius);
    type.Field("_floatingRotationAmplitude", &Drone::_floatingRotationAmplitude);
    type.Field("_floatingDegrees", &Drone::_floatingDegrees);
    type.Method("FlyOff", &Drone::FlyOff);
    // `Fly` multiplies the direction by the speed, so its length has to be 1.
    type.AfterLoad(&Drone::NormalizeDirection);
}

void Drone::OnCreate() {
    _flyTimer = Timer::Create(_flyOffDuration, {this, &Drone::OnFlightEnded});
}

void Drone::OnActorActivated() {
    if (_tutorial && !_flyingOff) _tutorial->Activate();
}

void Drone::OnActorDeactivated() {
    if (_tutorial) _tutorial->Deactivate();
}

void Drone::RegisterRope(Rope&, const Connection& connection, const ConnectedPoint& point) {
    Extenstions::TrySpawnSmallMesh(point);
    if (_tutorial) _tutorial->Deactivate();
    if (_activated || !connection.IsFinite) return;
    _lastRope = RopeTie(connection);
    _activated = true;
    for (Collider* collider : Node().GetComponentsInChildren<Collider>()) collider->SetEnabled(false);
    TweeningExtentions::ConstructTweenAndPush(*_flyOffTween, _flyOffPrepareHandle);
}

void Drone::FlyOff() {
    _flyingOff = true;
    _flyTimer.Restart();
}

void Drone::OnFrame() {
    Bob();
    // `_flyingOff` is still false during the wind-up, and `_activated` is false again once the
    // flight has ended.
    if (_activated && _flyingOff) Fly();
}

void Drone::Bob() {
    // With an amplitude of 2 the model rolls twice in each bob, up to 5 degrees either way.
    const float roll = std::sin(_floatingProgress * _floatingRotationAmplitude) * _floatingDegrees;
    _floatingModel->SetLocalPose(kUp * (std::sin(_floatingProgress) * _floatingRadius), AngleAxis(roll, kForward));
    // Wrapping at a full turn keeps the bob smooth; the roll joins up as well when its amplitude
    // is a whole number.
    _floatingProgress = Repeat(_floatingProgress + Time::Delta() * _floatingSpeed, 2 * kPi);
}

void Drone::Fly() {
    Node().SetPosition(Node().Position() + _flyOffDirection * (Time::Delta() * _currentSpeed));
    // Speed grows after the move, so the first frame stays put. At 1 a second it takes 5 seconds
    // to reach the cap of 5.
    _currentSpeed = Clamp(_currentSpeed + Time::Delta() * _flyOffAcceleration, 0, _flyOffMaxSpeed);
}

void Drone::OnFlightEnded(Timer&) {
    _activated = false;
    std::exchange(_lastRope, {}).LetGo();
}

void Drone::OnDestroy() {
    // Both could otherwise still call back into a destroyed drone.
    _flyTimer.Stop();
    _flyOffPrepareHandle.StopIfAlive();
}

}  // namespace game

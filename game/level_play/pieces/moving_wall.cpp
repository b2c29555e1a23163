/*
 * Turns a lever pull into a tween whose progress drives both the sliding part and its rod. Each
 * update works out the travel anew from the target's present position, so a target that moves in
 * mid-slide is followed.
 */
#include "game/level_play/pieces/moving_wall.h"

#include "engine/physics/rigidbody.h"

namespace game {
namespace {

const RegisterTypes<MovingWall> kTypes;

}  // namespace

void MovingWall::Describe(TypeBuilder<MovingWall>& type) {
    type.Field("_tweenData", &MovingWall::_tweenData);
    type.Field("_movingPart", &MovingWall::_movingPart);
    type.Field("_scalableRod", &MovingWall::_scalableRod);
    type.Field("_targetPosition", &MovingWall::_targetPosition);
    type.Field("_referenceScale", &MovingWall::_referenceScale);
    type.Field("_scaleMult", &MovingWall::_scaleMult);
}

void MovingWall::OnLeverActivate() {
    // Two live tweens would both write the part's position and the rod's scale, so the earlier one
    // ends first.
    _tweenHandle.StopIfAlive();
    _tweenHandle = Tween::Create(_tweenData)
                       .AddOnUpdate(this, [this](float progress) { SetProgress(progress); })
                       .AddOnComplete(this, [this] { CompleteActivation(); });
    _tweenHandle.Push(UpdateType::PerPhysicsStep);
}

void MovingWall::SetProgress(float progress) {
    const Ref<SceneObject> parent = _movingPart->Parent();
    const Vec3 target = parent->PointToLocal(_targetPosition->Position());
    const Vec3 position = target * Clamp01(progress);
    if (auto* body = _movingPart->GetComponent<Rigidbody>()) {
        body->MovePosition(parent->PointToWorld(position));
    } else {
        _movingPart->SetLocalPosition(position);
    }
    // With a target 4 units off, a progress of 0.5 and the default multiplier of 2, x gains 4 *
    // 0.5 * 2 = 4, while y and z keep their reference.
    _scalableRod->SetLocalScale(_referenceScale + kRight * (glm::length(target) * progress * _scaleMult));
}

}  // namespace game

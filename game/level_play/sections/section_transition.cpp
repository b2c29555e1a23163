/*
 * Moves the player from one section to the next along a path that is built when the move starts.
 * The shape gives world points and jump events, BuildPath turns them into a path with timed
 * events, and Transition then either takes the path time from 0 to 1 frame by frame or snaps it to
 * 1. Each step sets the player's target position and rotation and raises the events that have come
 * due.
 */
#include "game/level_play/sections/section_transition.h"

#include "engine/base/collections/pooled.h"
#include "engine/scene/time.h"
#include "game/level_play/player/player.h"
#include "game/level_play/sections/jump_clearance.h"
#include "game/level_play/sections/level_section.h"

namespace game {

namespace {
const RegisterTypes<SectionTransition> kTypes;
}

void SectionTransition::Describe(TypeBuilder<SectionTransition>& type) {
    type.Field("_transition", &SectionTransition::_transition);
    type.Field("_rotationOverPath", &SectionTransition::_rotationOverPath);
    type.Field("_speedOverPath", &SectionTransition::_speedOverPath);
    type.Field("_connectedSection", &SectionTransition::_connectedSection);
}

void SectionTransition::OnCreate() {
    // An end point that the shape already names is kept.
    if (_transition && !_transition->EndPoint() && _connectedSection)
        _transition->SetEndPoint(_connectedSection->PlayerStandPoint());
}

Bounds SectionTransition::Bounds() const {
    return _transition ? _transition->Bounds() : engine::Bounds{Node().Position(), Vec3()};
}

TransitionPath SectionTransition::BuildPath(const SceneObject& target) const {
    if (!Valid()) throw Failure("The transition of {} leads nowhere", Name());
    PooledList<Vec3> points;
    PooledList<PositionEventDefinition> events;
    _transition->FillPathData(target, points, events);
    // The path is given LocalToWorld below, so world points have to be made local first, or they
    // would be transformed twice.
    for (Vec3& point : points) point = Node().PointToLocal(point);

    TransitionPath path{VertexPath(BezierPath(points), Node().LocalToWorld())};
    for (const PositionEventDefinition& event : events) path.PathEvents.emplace_back(event, path.Path);
    return path;
}

Routine SectionTransition::Transition(Ref<Player> player, bool immediate) {
    // Another component runs this routine, so nothing else keeps this one from being destroyed during a wait.
    const Ref<SectionTransition> self = this;
    TransitionPath path = BuildPath(player->Node());
    player->OnTransitionStarted(path);
    if (JumpClearance* clearance = Node().GetComponent<JumpClearance>()) clearance->Clear(path, EndRotation(path));
    if (immediate) {
        // Time 1 makes all events left on the path due, so a snapped player still gets them.
        SetFinalTarget(*player, path);
        player->UpdateTranslation();
        player->EndJump();
        // The next section has to notice the player before its actors are activated.
        co_await NextFrame{};
        co_await NextPhysicsStep{};
        co_await NextFrame{};
    } else {
        const float length = path.Path.Length();
        // The time is taken before the distance grows, so the first frame stands at 0. With length
        // 10, speed 2, factor 1 and frames of 0.5 s, it goes 0, 0.1, 0.2. The speed curve has to
        // stay above zero, or the distance stops growing and the loop goes on.
        for (float distance = 0; distance <= length;) {
            const float t = length > 0 ? distance / length : 0;
            distance += self->_speedOverPath.Evaluate(t) * self->_transition->Speed() * Time::Delta();
            self->SetTarget(*player, path, t);
            co_await NextFrame{};
        }
        self->SetFinalTarget(*player, path);
    }
    player->OnTransitionEnded();
}

void SectionTransition::SetTarget(Player& player, TransitionPath& path, float t) const {
    player.SetTargetPosition(path.Path.PointAtTime(t));
    const Quat alongPath = LookRotation(path.Path.DirectionAtTime(t));
    const Quat facing = LerpUnclamped(alongPath, EndRotation(path), _rotationOverPath.Evaluate(t));
    // Only the turn about the up axis is kept, so a rising or falling path doesn't tilt the
    // player.
    player.SetTargetRotation(AngleAxis(ToEuler(facing).y, kUp));
    path.UpdateEvents(t);
    player.OnTransitionUpdate(t);
}

void SectionTransition::SetFinalTarget(Player& player, TransitionPath& path) const {
    SetTarget(player, path, 1);
    // Replaces the rotation just set, so the player ends exactly on the end rotation, tilt
    // included, whatever the curve gives at 1.
    player.SetTargetRotation(EndRotation(path));
}

Quat SectionTransition::EndRotation(const TransitionPath& path) const {
    if (const Ref<SceneObject> end = _transition->EndPoint()) return end->Rotation();
    // An authored path is valid without an end point.
    return LookRotation(ProjectOnPlane(path.Path.DirectionAtTime(1), kUp));
}

}  // namespace game

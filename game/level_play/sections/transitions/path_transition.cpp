/*
 * Supplies a transition shape from an authored path: the target's position, the path's start, then
 * all points of the path. The jump events are given as world points, which are turned into times
 * once the whole way is built.
 */
#include "game/level_play/sections/transitions/path_transition.h"

namespace game {

namespace {

const RegisterTypes<PathTransition> kTypes;

/// Where on the authored path the landing begins.
constexpr float kJumpEndingTime = 0.8f;

}  // namespace

void PathTransition::Describe(TypeBuilder<PathTransition>& type) {
    type.Base<TransitionImplBase>();
    type.Field("_path", &PathTransition::_path);
}

Bounds PathTransition::Bounds() const {
    return Valid() ? _path->Sample().WorldBounds() : engine::Bounds{};
}

void PathTransition::FillPathData(const SceneObject& target, std::vector<Vec3>& points,
                                  std::vector<PositionEventDefinition>& events) const {
    const VertexPath path = _path->Sample();
    points.insert(points.end(), {target.Position(), path.PointAtTime(0)});
    points.insert(points.end(), path.Points().begin(), path.Points().end());

    events.push_back({path.PointAtTime(0), TransitionEventType::JumpStarted});
    // This time belongs to the authored path alone. Passed on as a point, it still holds when the
    // walk is put in front.
    events.push_back({path.PointAtTime(kJumpEndingTime), TransitionEventType::JumpEnding});
    events.push_back({path.PointAtTime(1), TransitionEventType::JumpEnded});
}

}  // namespace game

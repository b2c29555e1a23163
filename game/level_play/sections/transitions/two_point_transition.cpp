/*
 * Shapes a transition as a curved walk to a take-off point, followed by an arc to the end point.
 * The arc is a quadratic Bezier curve that ArcSample reads at even steps of its time, and the
 * bounds, points and events all take their arc positions from it. While the shape isn't valid,
 * those positions come out as the zero vector.
 */
#include "game/level_play/sections/transitions/two_point_transition.h"

#include <algorithm>

namespace game {

namespace {

const RegisterTypes<TwoPointTransition> kTypes;

constexpr int kMaxPathSegments = 128;
/// How far the walk bulges, for each metre of it and each degree that the walker has to turn.
constexpr float kBendPerDegree = 0.005f;

/// The middle of the walk, moved sideways so that the walker sets off roughly the way it faces.
Vec3 BendPoint(const SceneObject& walker, const Vec3& goal) {
    const Vec3 from = walker.Position();
    const Vec3 direction = Normalized(goal - from);
    const float turn = SignedAngle(walker.Forward(), direction, kUp);
    const Vec3 side = Normalized(glm::cross(walker.Up(), direction));
    // A walk of 4 m with a turn of 90 degrees is moved 4 * 90 * 0.005 = 1.8 m aside. The turn is
    // signed, so it picks the side, and without a turn the point stays on the straight line.
    return (from + goal) * 0.5f - side * (glm::distance(from, goal) * turn * kBendPerDegree);
}

}  // namespace

void TwoPointTransition::Describe(TypeBuilder<TwoPointTransition>& type) {
    type.Base<TransitionImplBase>();
    type.Field("_startPoint", &TwoPointTransition::_startPoint);
    type.Field("_jumpEndPosition", &TwoPointTransition::_jumpEndPosition);
    type.Field("_parabolaHeightMult", &TwoPointTransition::_parabolaHeightMult);
    type.Field("_pathSegments", &TwoPointTransition::_pathSegments);
}

Bounds TwoPointTransition::Bounds() const {
    // Starts as a single point at the take-off, so the origin isn't drawn into the box.
    engine::Bounds bounds{GetPositionBetweenTwoPoints(0), Vec3()};
    for (int i = 1; i <= SegmentCount(); ++i) bounds.Encapsulate(ArcSample(i));
    return bounds;
}

void TwoPointTransition::FillPathData(const SceneObject& target, std::vector<Vec3>& points,
                                      std::vector<PositionEventDefinition>& events) const {
    const Vec3 takeOff = GetPositionBetweenTwoPoints(0);
    // The take-off is listed twice, which makes it a corner.
    points.insert(points.end(), {target.Position(), BendPoint(target, takeOff), takeOff});
    // Both ends are included, so 10 segments give 11 samples.
    for (int i = 0; i <= SegmentCount(); ++i) points.push_back(ArcSample(i));

    events.push_back({takeOff, TransitionEventType::JumpStarted});
    events.push_back({GetPositionBetweenTwoPoints(_jumpEndPosition), TransitionEventType::JumpEnding});
    events.push_back({GetPositionBetweenTwoPoints(1), TransitionEventType::JumpEnded});
}

Vec3 TwoPointTransition::GetPositionBetweenTwoPoints(float t) const {
    return Valid() ? GetPositionBetweenTwoPoints(_startPoint->Position(), EndPoint()->Position(), t) : Vec3();
}

Vec3 TwoPointTransition::GetPositionBetweenTwoPoints(const Vec3& a, const Vec3& b, float t) const {
    // The arc rises half as high as its control point: over 4 m of level distance, a factor of 0.5
    // lifts the control by 2 m and the top of the arc by 1 m.
    const Vec3 control = (a + b) * 0.5f + kUp * (glm::distance(a, b) * _parabolaHeightMult);
    return glm::mix(glm::mix(a, control, t), glm::mix(control, b, t), t);
}

int TwoPointTransition::SegmentCount() const {
    // At least 1, because ArcSample divides by it.
    return std::clamp(_pathSegments, 1, kMaxPathSegments);
}

Vec3 TwoPointTransition::ArcSample(int index) const {
    return GetPositionBetweenTwoPoints(static_cast<float>(index) / static_cast<float>(SegmentCount()));
}

}  // namespace game

#pragma once

#include "game/level_play/sections/transitions/transition_impl_base.h"

namespace game {

/// A curved walk to the take-off, then a parabola to the end point.
class TwoPointTransition final : public TransitionImplBase {
public:
    static void Describe(TypeBuilder<TwoPointTransition>& type);

    bool Valid() const override { return _startPoint && EndPoint(); }
    engine::Bounds Bounds() const override;
    void FillPathData(const SceneObject& target, std::vector<Vec3>& points,
                      std::vector<PositionEventDefinition>& events) const override;

    /// The jump's arc, from the take-off at 0 to the landing at 1. Zero when the shape is not valid.
    Vec3 GetPositionBetweenTwoPoints(float t) const;
    Vec3 GetPositionBetweenTwoPoints(const Vec3& a, const Vec3& b, float t) const;

private:
    int SegmentCount() const;
    Vec3 ArcSample(int index) const;

    /// The take-off.
    Ref<SceneObject> _startPoint;
    /// Where on the arc the landing begins.
    float _jumpEndPosition = 0.8f;
    /// The arc rises by half of this times the jump's length.
    float _parabolaHeightMult = 0.5f;
    int _pathSegments = 16;
};

}  // namespace game

#pragma once

#include "engine/physics/rigidbody.h"
#include "framework/tweening/modules/aggregators.h"
#include "framework/tweening/modules/placement.h"
#include "framework/tweening/modules/tween_module.h"

namespace framework {

/// Moves an object or a rigid body to a position, or by an offset when relative. With `useSlerp` it swings round the
/// origin of its space instead of going straight.
class PositionModule final : public TweenModule<PositionModule> {
public:
    static void Describe(TypeBuilder<PositionModule>& type);

    static PooledModule<PositionModule> Get(SceneObject& object, PositionAggregator to,
                                            SpaceMode spaceMode = SpaceMode::World, bool useSlerp = false,
                                            bool relativeValues = false, Axis axisConstraints = Axis::None);
    static PooledModule<PositionModule> Get(Rigidbody& body, PositionAggregator to,
                                            SpaceMode spaceMode = SpaceMode::World, bool useSlerp = false,
                                            bool relativeValues = false);
    static PooledModule<PositionModule> Get(TranslationTarget targetType, SpaceMode spaceMode, PositionAggregator to,
                                            bool useSlerp, bool relativeValues, Axis axisConstraints,
                                            SceneObject* object, Rigidbody* body);

    bool RelativeValues() const override { return _relativeValues; }
    void OnUpdate(float tweenProgress) override;
    void CopyValuesTo(PositionModule& to) const override;

private:
    void Activate() override;
    PositionAggregator StoredGoal() const;
    void MoveTo(const Vec3& position) const;

    bool _relativeValues = false;
    TranslationTarget _targetType = TranslationTarget::Transform;
    Axis _axisConstraints = Axis::None;
    SpaceMode _spaceMode = SpaceMode::World;
    /// The stored goal, unless there is a source object to follow.
    Vec3 _vector;
    bool _useSlerp = false;
    Ref<SceneObject> _positionSource;
    Ref<SceneObject> _transfromTarget;
    Ref<Rigidbody> _rigidbodyTarget;

    Vec3 _from;
    PositionAggregator _positionAggregator;
    bool _positionAggregatorDefined = false;
    Mat4 _localToWorld;
};

}  // namespace framework

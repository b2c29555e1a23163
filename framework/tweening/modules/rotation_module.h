#pragma once

#include "engine/physics/rigidbody.h"
#include "framework/tweening/modules/aggregators.h"
#include "framework/tweening/modules/placement.h"
#include "framework/tweening/modules/tween_module.h"

namespace framework {

/// Turns an object or a rigid body to a rotation by the shorter way. When relative it adds Euler angles instead, and so
/// can make whole turns.
class RotationModule final : public TweenModule<RotationModule> {
public:
    static void Describe(TypeBuilder<RotationModule>& type);

    static PooledModule<RotationModule> Get(SceneObject& object, RotationAggregator to,
                                            SpaceMode spaceMode = SpaceMode::World, bool useSlerp = false,
                                            bool relativeValues = false);
    static PooledModule<RotationModule> Get(Rigidbody& body, RotationAggregator to,
                                            SpaceMode spaceMode = SpaceMode::World, bool useSlerp = false,
                                            bool relativeValues = false);
    static PooledModule<RotationModule> Get(TranslationTarget targetType, SpaceMode spaceMode, RotationAggregator to,
                                            bool useSlerp, bool relativeValues, SceneObject* object, Rigidbody* body);

    bool RelativeValues() const override { return _relativeValues; }
    void OnUpdate(float tweenProgress) override;
    void CopyValuesTo(RotationModule& to) const override;

private:
    void Activate() override;
    RotationAggregator StoredGoal() const;
    Quat RotationAt(float progress) const;

    bool _relativeValues = false;
    TranslationTarget _targetType = TranslationTarget::Transform;
    SpaceMode _spaceMode = SpaceMode::World;
    /// The stored goal, unless there is a source object to follow.
    Vec3 _eulerAngles;
    bool _useSlerp = false;
    Ref<SceneObject> _rotationSource;
    Ref<SceneObject> _transfromTarget;
    Ref<Rigidbody> _rigidbodyTarget;

    Vec3 _fromEuler;
    Quat _fromQuaternion;
    RotationAggregator _rotationAggregator;
    bool _rotationAggregatorDefined = false;
    Quat _localToWorld;
};

}  // namespace framework

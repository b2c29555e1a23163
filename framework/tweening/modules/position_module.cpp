/*
 * Moves an object or rigid body from the position it has at activation to a goal that is read
 * again on each update. The factories hand over a ready goal, while a module filled from stored
 * fields builds its own in Activate. Activate must come before OnUpdate, since it takes the start,
 * the parent's matrix and, if need be, the goal. OnUpdate blends in the chosen space and leaves
 * the writing to MoveTo.
 */
#include "framework/tweening/modules/position_module.h"

namespace framework {
namespace {

const RegisterTypes<PositionModule> kTypes;

}  // namespace

void PositionModule::Describe(TypeBuilder<PositionModule>& type) {
    using Bind = BindBlackboardFieldAttribute;
    type.Base<ITweenModule>();
    type.Field("_relativeValues", &PositionModule::_relativeValues);
    type.Field("_targetType", &PositionModule::_targetType);
    type.Field("_axisConstraints", &PositionModule::_axisConstraints);
    type.Field("_spaceMode", &PositionModule::_spaceMode);
    type.Field("_vector", &PositionModule::_vector);
    type.Field("_useSlerp", &PositionModule::_useSlerp);
    type.Field("_positionSource", &PositionModule::_positionSource).Attribute(Bind{"positionSource"});
    type.Field("_transfromTarget", &PositionModule::_transfromTarget).Attribute(Bind{"transformTarget"});
    type.Field("_rigidbodyTarget", &PositionModule::_rigidbodyTarget).Attribute(Bind{"rigidbodyTarget"});
}

void PositionModule::CopyValuesTo(PositionModule& to) const {
    to._relativeValues = _relativeValues;
    to._targetType = _targetType;
    to._axisConstraints = _axisConstraints;
    to._spaceMode = _spaceMode;
    to._vector = _vector;
    to._useSlerp = _useSlerp;
    to._positionSource = _positionSource;
    to._transfromTarget = _transfromTarget;
    to._rigidbodyTarget = _rigidbodyTarget;
    // The copy starts without a goal and builds one from the fields above when it is activated. A
    // release to the pool comes through here too, so a free module holds no earlier aggregator.
    to._positionAggregator = {};
    to._positionAggregatorDefined = false;
}

PooledModule<PositionModule> PositionModule::Get(SceneObject& object, PositionAggregator to, SpaceMode spaceMode,
                                                 bool useSlerp, bool relativeValues, Axis axisConstraints) {
    return Get(TranslationTarget::Transform, spaceMode, std::move(to), useSlerp, relativeValues, axisConstraints,
               &object, nullptr);
}

PooledModule<PositionModule> PositionModule::Get(Rigidbody& body, PositionAggregator to, SpaceMode spaceMode,
                                                 bool useSlerp, bool relativeValues) {
    // The body's node goes along because Activate reads the start and the parent from the object,
    // even when the body is what moves.
    return Get(TranslationTarget::Rigidbody, spaceMode, std::move(to), useSlerp, relativeValues, Axis::None,
               &body.Node(), &body);
}

PooledModule<PositionModule> PositionModule::Get(TranslationTarget targetType, SpaceMode spaceMode,
                                                 PositionAggregator to, bool useSlerp, bool relativeValues,
                                                 Axis axisConstraints, SceneObject* object, Rigidbody* body) {
    auto module = GetInstance();
    module->_targetType = targetType;
    module->_spaceMode = spaceMode;
    module->_positionAggregator = std::move(to);
    module->_positionAggregatorDefined = true;
    module->_useSlerp = useSlerp;
    module->_relativeValues = relativeValues;
    module->_axisConstraints = axisConstraints;
    module->_transfromTarget = object;
    module->_rigidbodyTarget = body;
    return module;
}

PositionAggregator PositionModule::StoredGoal() const {
    if (!_positionSource) return _vector;
    return _spaceMode == SpaceMode::Local ? PositionAggregator::FromTransformLocal(*_positionSource)
                                          : PositionAggregator::FromTransform(*_positionSource);
}

void PositionModule::Activate() {
    const SceneObject& object = *_transfromTarget;
    _from = PositionIn(_spaceMode, object);
    // MovePosition is given a world position, so a body tweened in local space needs its parent's
    // matrix, taken once per activation. Without a parent the identity makes local and world the
    // same.
    const bool needsParent = _targetType == TranslationTarget::Rigidbody && object.Parent();
    _localToWorld = needsParent ? object.Parent()->LocalToWorld() : Mat4(1);
    // The flag stays false here, so a later activation builds the goal afresh from the stored
    // fields.
    if (!_positionAggregatorDefined) _positionAggregator = StoredGoal();
}

void PositionModule::OnUpdate(float tweenProgress) {
    // A relative goal is an offset from the start: from x = 10 with a value of 5, a linear blend
    // gives 12.5 at progress 0.5. Blending is unclamped, so an easing may overshoot: 1.2 gives 16.
    const Vec3 to = _relativeValues ? _from + _positionAggregator.Value() : _positionAggregator.Value();
    MoveTo(_useSlerp ? SlerpUnclamped(_from, to, tweenProgress) : LerpUnclamped(_from, to, tweenProgress));
}

void PositionModule::MoveTo(const Vec3& position) const {
    const bool isLocal = _spaceMode == SpaceMode::Local;
    if (_targetType == TranslationTarget::Rigidbody) {
        // The fourth component of 1 makes the parent's translation count: under an unturned,
        // unscaled parent at (0, 5, 0), local (1, 0, 0) becomes (1, 5, 0).
        return _rigidbodyTarget->MovePosition(isLocal ? Vec3(_localToWorld * Vec4(position, 1)) : position);
    }
    SceneObject& object = *_transfromTarget;
    // Reading a world position refreshes the pose, so it is only done when an axis needs it.
    const Vec3 allowed = _axisConstraints == Axis::None
                             ? position
                             : KeepAxes(position, PositionIn(_spaceMode, object), _axisConstraints);
    isLocal ? object.SetLocalPosition(allowed) : object.SetPosition(allowed);
}

}  // namespace framework

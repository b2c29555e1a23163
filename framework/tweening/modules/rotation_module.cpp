/*
 * Turns an object or rigid body away from the rotation it has at activation, in one of two ways.
 * An absolute tween blends quaternions towards the goal, while a relative one blends Euler angles
 * and converts the result on each update. Activate must run first, as it captures the start and
 * the parent's rotation, and builds the goal unless a factory gave one. RotationAt works out the
 * rotation for a progress, and OnUpdate writes it to the target.
 */
#include "framework/tweening/modules/rotation_module.h"

namespace framework {
namespace {

const RegisterTypes<RotationModule> kTypes;

}  // namespace

void RotationModule::Describe(TypeBuilder<RotationModule>& type) {
    using Bind = BindBlackboardFieldAttribute;
    type.Base<ITweenModule>();
    type.Field("_relativeValues", &RotationModule::_relativeValues);
    type.Field("_targetType", &RotationModule::_targetType);
    type.Field("_spaceMode", &RotationModule::_spaceMode);
    type.Field("_eulerAngles", &RotationModule::_eulerAngles);
    type.Field("_useSlerp", &RotationModule::_useSlerp);
    type.Field("_rotationSource", &RotationModule::_rotationSource).Attribute(Bind{"rotationSource"});
    type.Field("_transfromTarget", &RotationModule::_transfromTarget).Attribute(Bind{"transformTarget"});
    type.Field("_rigidbodyTarget", &RotationModule::_rigidbodyTarget).Attribute(Bind{"rigidbodyTarget"});
}

void RotationModule::CopyValuesTo(RotationModule& to) const {
    to._relativeValues = _relativeValues;
    to._targetType = _targetType;
    to._spaceMode = _spaceMode;
    to._eulerAngles = _eulerAngles;
    to._useSlerp = _useSlerp;
    to._rotationSource = _rotationSource;
    to._transfromTarget = _transfromTarget;
    to._rigidbodyTarget = _rigidbodyTarget;
    // Drops the aggregator, so a copy derives its goal from the stored angles or the source on
    // activation, and a module going back to the pool keeps no earlier goal.
    to._rotationAggregator = {};
    to._rotationAggregatorDefined = false;
}

PooledModule<RotationModule> RotationModule::Get(SceneObject& object, RotationAggregator to, SpaceMode spaceMode,
                                                 bool useSlerp, bool relativeValues) {
    return Get(TranslationTarget::Transform, spaceMode, std::move(to), useSlerp, relativeValues, &object, nullptr);
}

PooledModule<RotationModule> RotationModule::Get(Rigidbody& body, RotationAggregator to, SpaceMode spaceMode,
                                                 bool useSlerp, bool relativeValues) {
    // Activate dereferences the object for either target type, so the body's node has to be passed
    // with the body.
    return Get(TranslationTarget::Rigidbody, spaceMode, std::move(to), useSlerp, relativeValues, &body.Node(), &body);
}

PooledModule<RotationModule> RotationModule::Get(TranslationTarget targetType, SpaceMode spaceMode,
                                                 RotationAggregator to, bool useSlerp, bool relativeValues,
                                                 SceneObject* object, Rigidbody* body) {
    auto module = GetInstance();
    module->_targetType = targetType;
    module->_spaceMode = spaceMode;
    module->_rotationAggregator = std::move(to);
    module->_rotationAggregatorDefined = true;
    module->_useSlerp = useSlerp;
    module->_relativeValues = relativeValues;
    module->_transfromTarget = object;
    module->_rigidbodyTarget = body;
    return module;
}

// A source object takes precedence over the stored angles. It is read in the space the tween works
// in, so that start and goal can be blended.
RotationAggregator RotationModule::StoredGoal() const {
    if (!_rotationSource) return _eulerAngles;
    return _spaceMode == SpaceMode::Local ? RotationAggregator::FromTransformLocal(*_rotationSource)
                                          : RotationAggregator::FromTransform(*_rotationSource);
}

void RotationModule::Activate() {
    const SceneObject& object = *_transfromTarget;
    if (_rotationSource) _eulerAngles = ToEuler(RotationIn(_spaceMode, *_rotationSource));
    _fromQuaternion = RotationIn(_spaceMode, object);
    // Only the relative branch of RotationAt reads the Euler start, so an absolute tween skips the
    // conversion.
    if (_relativeValues) _fromEuler = ToEuler(_fromQuaternion);
    _localToWorld = object.Parent() ? object.Parent()->Rotation() : Quat();
    if (!_rotationAggregatorDefined) _rotationAggregator = StoredGoal();
}

Quat RotationModule::RotationAt(float progress) const {
    // Generic because it blends Euler vectors for a relative tween and quaternions for an absolute
    // one.
    const auto blend = [&](const auto& from, const auto& to) {
        return _useSlerp ? SlerpUnclamped(from, to, progress) : LerpUnclamped(from, to, progress);
    };
    // The angles are added and blended before conversion, because a quaternion cannot tell two
    // whole turns from none. With two turns added, a linear blend at progress 0.25 is half a turn
    // from the start.
    if (_relativeValues) return FromEuler(blend(_fromEuler, _fromEuler + _rotationAggregator.VectorValue()));
    return blend(_fromQuaternion, _rotationAggregator.QuaternionValue());
}

void RotationModule::OnUpdate(float tweenProgress) {
    const Quat rotation = RotationAt(tweenProgress);
    const bool isLocal = _spaceMode == SpaceMode::Local;
    if (_targetType == TranslationTarget::Rigidbody) {
        // The parent's rotation stands on the left, so the local rotation applies first and the
        // parent's then carries it into world space.
        _rigidbodyTarget->MoveRotation(isLocal ? _localToWorld * rotation : rotation);
    } else {
        isLocal ? _transfromTarget->SetLocalRotation(rotation) : _transfromTarget->SetRotation(rotation);
    }
}

}  // namespace framework

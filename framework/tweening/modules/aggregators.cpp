/*
 * Builds goals that are read afresh from a getter at each use, so that a tween can chase a moving
 * object.
 */
#include "framework/tweening/modules/aggregators.h"

namespace framework {

VectorSource::VectorSource(Getter getter) : _dynamicValueGetter(std::move(getter)) {
    // An empty getter would otherwise make Read fall back silently to the zero vector.
    if (!_dynamicValueGetter) throw NullFailure("Dynamic value getter can't be null");
}

PositionAggregator PositionAggregator::FromTransform(const SceneObject& object) {
    // Captures a Ref, not the object's address, so the getter can tell when the object is gone.
    return PositionAggregator([source = Ref(object)] { return source->Position(); });
}

PositionAggregator PositionAggregator::FromTransformLocal(const SceneObject& object) {
    return PositionAggregator([source = Ref(object)] { return source->LocalPosition(); });
}

RotationAggregator RotationAggregator::FromTransform(const SceneObject& object) {
    return RotationAggregator([source = Ref(object)] { return ToEuler(source->Rotation()); });
}

RotationAggregator RotationAggregator::FromTransformLocal(const SceneObject& object) {
    return RotationAggregator([source = Ref(object)] { return ToEuler(source->LocalRotation()); });
}

}  // namespace framework

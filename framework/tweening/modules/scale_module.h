/*
 * Tweens a local scale, with the aggregator factories reduced to the one that takes a plain
 * vector, and with start and end worked out from the stored configuration on activation.
 */
#pragma once

#include "framework/tweening/modules/aggregators.h"
#include "framework/tweening/modules/placement.h"
#include "framework/tweening/modules/tween_module.h"

namespace framework {

/// Takes an object to a local scale, or adds to its scale when relative.
class ScaleModule final : public TweenModule<ScaleModule> {
public:
    static void Describe(TypeBuilder<ScaleModule>& type);

    static PooledModule<ScaleModule> Get(const Vec3& scale, SceneObject& object, bool relativeValues = false,
                                         Axis axisConstraints = Axis::None);
    // Reads the aggregator once, here, so the tween does not follow a source that changes after
    // this call.
    static PooledModule<ScaleModule> Get(SceneObject& object, ScaleAggregator scale, bool relativeValues = false,
                                         Axis axisConstraints = Axis::None) {
        return Get(scale.Value(), object, relativeValues, axisConstraints);
    }
    static PooledModule<ScaleModule> Get(const Component& component, ScaleAggregator scale, bool relativeValues = false,
                                         Axis axisConstraints = Axis::None) {
        return Get(scale.Value(), component.Node(), relativeValues, axisConstraints);
    }

    bool RelativeValues() const override { return _relativeValues; }
    void OnUpdate(float tweenProgress) override;
    void CopyValuesTo(ScaleModule& to) const override;

private:
    void Activate() override;

    bool _relativeValues = false;
    Axis _axisConstraints = Axis::None;
    // The goal itself, or the amount added to the start when `_relativeValues` is set.
    Vec3 _scale;
    Ref<SceneObject> _target;

    // Set by Activate and left out of CopyValuesTo, so a pooled copy has to be activated before
    // its first update.
    Vec3 _from;
    Vec3 _to;
};

}  // namespace framework

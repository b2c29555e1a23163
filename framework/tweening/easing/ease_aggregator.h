#pragma once

#include "engine/base/math/curve.h"
#include "engine/types/describe.h"
#include "framework/tweening/easing/easing.h"
#include "framework/tweening/tween_delegates.h"

namespace framework {

/// A stored choice of ease, linear by default. In content: a name (`Cubic.Out`, `Linear`), an index, or a curve's keys.
class EaseAggregator {
public:
    enum class EaseType { Curve, Presets };

    static void Describe(TypeBuilder<EaseAggregator>& type);
    static EaseAggregator Linear() { return {}; }

    EaseAggregator() = default;
    EaseAggregator(Curve curve) : _curve(std::move(curve)), _easeType(EaseType::Curve) {}
    explicit EaseAggregator(int presetIndex) : _funcPresetIndex(presetIndex) {}
    /// A function that is not in the table counts as linear.
    EaseAggregator(Easing::Function function);

    int PresetIndex() const { return _funcPresetIndex; }

    /// It does not depend on the aggregator's life. An index outside the table is a `RangeFailure`.
    TweenDelegates::Ease func() const;
    operator TweenDelegates::Ease() const { return func(); }

private:
    static void ReadShort(EaseAggregator& ease, const DataNode& node, ReadContext& context);
    void CheckIndex() const;

    int _funcPresetIndex = 0;
    Curve _curve = Curve::Linear(0, 0, 1, 1);
    EaseType _easeType = EaseType::Presets;
};

}  // namespace framework

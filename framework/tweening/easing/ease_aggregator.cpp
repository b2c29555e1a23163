/*
 * Reads a stored ease and turns it into a callable. A scalar becomes an index into the easing
 * table, by number or by name, and anything else is read as a curve. `func` then returns the
 * table's function or a closure over the curve, with `CheckIndex` guarding the table access.
 */
#include "framework/tweening/easing/ease_aggregator.h"

#include <algorithm>

namespace framework {
namespace {

// Text made up of digits and minus signs is read as an index, other text as a name: both `5` and
// `Cubic.Out` give 5. The range is left to `CheckIndex`.
int ReadPresetIndex(const DataNode& node) {
    const std::string& text = node.AsText();
    if (text.find_first_not_of("-0123456789") == std::string::npos) return ReadAs<int>(node);
    // The table lists this one as `Easing.Linear`, so the short name needs its own case.
    if (text == "Linear") return 0;
    const auto& names = Easing::FillAllEasingFunctions().easingFuncsNames;
    const auto found = std::ranges::find(names, text);
    if (found == names.end()) node.FailUnknown("ease", text, std::vector<std::string>(names.begin(), names.end()));
    return static_cast<int>(found - names.begin());
}

}  // namespace

void EaseAggregator::Describe(TypeBuilder<EaseAggregator>& type) {
    type.Field("_funcPresetIndex", &EaseAggregator::_funcPresetIndex);
    type.Field("_curve", &EaseAggregator::_curve);
    type.Field("_easeType", &EaseAggregator::_easeType);
    type.Shorthand(&ReadShort).AfterLoad(&EaseAggregator::CheckIndex);
}

void EaseAggregator::ReadShort(EaseAggregator& ease, const DataNode& node, ReadContext&) {
    ease = node.IsScalar() ? EaseAggregator(ReadPresetIndex(node)) : EaseAggregator(ReadAs<Curve>(node));
}

// Compares function addresses. When none matches, the index keeps its initial 0, which is the
// linear entry.
EaseAggregator::EaseAggregator(Easing::Function function) {
    const auto& functions = Easing::FillAllEasingFunctions().easingFuncs;
    const auto found = std::ranges::find(functions, function);
    if (found != functions.end()) _funcPresetIndex = static_cast<int>(found - functions.begin());
}

TweenDelegates::Ease EaseAggregator::func() const {
    // The curve is captured by value, so the closure outlives the aggregator and ignores later
    // changes to it.
    if (_easeType == EaseType::Curve) return [curve = _curve](float progress) { return curve.Evaluate(progress); };
    // Needed here as well as after loading, since the constructor from an index accepts any
    // number.
    CheckIndex();
    return Easing::FillAllEasingFunctions().easingFuncs[_funcPresetIndex];
}

// Valid indexes are 0 to 30. With a curve the index is unused and therefore not checked.
void EaseAggregator::CheckIndex() const {
    if (_easeType == EaseType::Presets && (_funcPresetIndex < 0 || _funcPresetIndex >= Easing::Table::kSize)) {
        throw RangeFailure("There is no ease of index {}", _funcPresetIndex);
    }
}

}  // namespace framework

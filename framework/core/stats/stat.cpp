/*
 * Works out a number from a base and a list of modifiers, lazily and with a cache. Each method
 * that alters the list ends in `OnModifiersChanged`, which marks the cache stale, and the next
 * `Value` call sorts the list and recalculates. The base is a public field that can be written
 * without notice, so `Value` also compares it with the base used last time. Reading is const but
 * may reorder the list and write the cache.
 */
#include "framework/core/stats/stat.h"

#include "engine/base/failure.h"
#include "engine/base/text/number_format.h"

namespace framework {

// Nothing can be subscribed to `onValueChanged` yet, so adding here only marks the value stale and
// calculates nothing. A null modifier makes the construction fail.
Stat::Stat(float base, std::vector<Modifier> modifiers) : baseValue(base) {
    for (Modifier& modifier : modifiers) Stat::AddModifier(std::move(modifier));
}

void Stat::Describe(TypeBuilder<Stat>& type) {
    type.Field("baseValue", &Stat::baseValue).Shorthand("baseValue");
}

float Stat::Value() const {
    if (_isDirty || baseValue != _lastBaseValue) {
        _lastBaseValue = baseValue;
        _value = CalculateFinalValue();
        _isDirty = false;
    }
    return _value;
}

Stat::Modifier Stat::AddModifier(Modifier modifier) {
    // `CalculateFinalValue` dereferences each entry without a check, so nulls must be kept out
    // here.
    if (!modifier) throw NullFailure("The modifier added to a stat is none");
    _statModifiers.push_back(modifier);
    OnModifiersChanged();
    return modifier;
}

bool Stat::RemoveModifier(const Modifier& modifier) {
    // Compares pointers, not contents. A modifier that was added twice loses one entry per call.
    const auto found = std::ranges::find(_statModifiers, modifier);
    if (found == _statModifiers.end()) return false;
    _statModifiers.erase(found);
    OnModifiersChanged();
    return true;
}

bool Stat::RemoveAllModifiers() {
    if (_statModifiers.empty()) return false;
    _statModifiers.clear();
    OnModifiersChanged();
    return true;
}

bool Stat::RemoveAllModifiersFromSource(const Ref<const Trackable>& source) {
    // Matches by the id of the source. When nothing matches, the cache stays valid and nothing is
    // raised.
    const auto isFromSource = [&](const Modifier& modifier) { return modifier->source.Id() == source.Id(); };
    if (std::erase_if(_statModifiers, isFromSource) == 0) return false;
    OnModifiersChanged();
    return true;
}

int Stat::CompareModifierOrder(const StatModifier& a, const StatModifier& b) const {
    return (a.order > b.order) - (a.order < b.order);
}

float Stat::CalculateFinalValue() const {
    using enum StatModifier::Type;
    // The sort must be stable to keep equal orders in the order of adding. Sorting here, not on
    // adding, also lets an overridden `CompareModifierOrder` decide.
    std::ranges::stable_sort(_statModifiers, [this](auto& a, auto& b) { return CompareModifierOrder(*a, *b) < 0; });
    float value = baseValue;
    float percentSum = 0;
    // With default orders, base 10 with Flat 5, PercentAdd 0.1 and 0.2, and PercentMult 0.5 goes
    // 10 + 5 = 15, then 15 * 1.3 = 19.5, then 19.5 * 1.5 = 29.25.
    for (const Modifier& modifier : _statModifiers) {
        if (modifier->type == PercentAdd) {
            percentSum += modifier->value;
            continue;
        }
        // A run of `PercentAdd` ends here: its sum is applied once and reset, so that a later run
        // starts from zero. With no sum pending the factor is 1.
        value *= 1 + std::exchange(percentSum, 0.0f);
        value = modifier->type == Flat ? value + modifier->value : value * (1 + modifier->value);
    }
    // Applies a run of `PercentAdd` that reached the end of the list, which the loop has not
    // applied.
    return static_cast<float>(RoundHalfToEven(value * (1 + percentSum), 4));
}

void Stat::OnModifiersChanged() {
    _isDirty = true;
    // Without listeners the calculation waits for the next read. Listeners are called even if the
    // new value equals the old one.
    if (!onValueChanged.IsEmpty()) onValueChanged.Raise(Value());
}

}  // namespace framework

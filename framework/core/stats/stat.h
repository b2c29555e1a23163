#pragma once

#include <memory>
#include <vector>

#include "engine/base/callback_list.h"
#include "engine/types/describe.h"
#include "framework/core/stats/stat_modifier.h"

namespace framework {

/// A number made of a base value and modifiers. Neighbouring `PercentAdd` modifiers are summed into one factor.
class Stat {
public:
    /// A modifier is known by its identity, and may be shared between stats.
    using Modifier = std::shared_ptr<const StatModifier>;

    explicit Stat(float base = 0, std::vector<Modifier> modifiers = {});
    virtual ~Stat() = default;

    /// Only the base value is stored, and in content a bare number is enough.
    static void Describe(TypeBuilder<Stat>& type);

    /// Rounded to four decimals, and worked out again only after a change.
    virtual float Value() const;
    operator float() const { return Value(); }

    const std::vector<Modifier>& StatModifiers() const { return _statModifiers; }
    virtual Modifier AddModifier(Modifier modifier);

    /// Each is false when there was nothing to remove.
    virtual bool RemoveModifier(const Modifier& modifier);
    virtual bool RemoveAllModifiers();
    virtual bool RemoveAllModifiersFromSource(const Ref<const Trackable>& source);

    /// Raised with the new value when modifiers come or go, but not when `baseValue` is written.
    CallbackList<float> onValueChanged;
    float baseValue;

protected:
    /// -1, 0 or 1. Modifiers that compare equal apply in the order in which they were added.
    virtual int CompareModifierOrder(const StatModifier& a, const StatModifier& b) const;
    virtual float CalculateFinalValue() const;

private:
    void OnModifiersChanged();

    mutable float _value = 0;
    mutable bool _isDirty = true;
    mutable float _lastBaseValue = 0;
    mutable std::vector<Modifier> _statModifiers;
};

}  // namespace framework

#pragma once

#include <concepts>
#include <utility>

#include "engine/types/describe.h"
#include "framework/framework.h"

namespace framework {

/// A stored value with a switch; off by default. Unlike `std::optional` it keeps its value while it is off.
/// In content a bare value switches it on, and "~" switches it off.
template <class T>
struct Optional {
    Optional() = default;
    explicit Optional(T initial) : enabled(true), value(std::move(initial)) {}

    static void Describe(TypeBuilder<Optional>& type) {
        type.Field("enabled", &Optional::enabled).Field("value", &Optional::value);
        type.Shorthand([](Optional& optional, const DataNode& node, ReadContext& context) {
            optional.enabled = !node.IsNull();
            if (optional.enabled) ReadInto(optional.value, node, context);
        });
    }

    template <class Action>
    void IfEnabled(Action&& action) const {
        if (enabled) action(value);
    }

    explicit operator bool() const { return enabled; }
    /// The value, whether it is switched on or not.
    operator const T&() const requires(!std::same_as<T, bool>) { return value; }

    bool enabled = false;
    T value{};
};

}  // namespace framework

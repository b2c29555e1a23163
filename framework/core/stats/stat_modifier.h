#pragma once

#include "engine/base/ref.h"
#include "framework/framework.h"

namespace framework {

/// One change to a `Stat`. Percentages are fractions: 0.1 is a tenth more.
struct StatModifier {
    /// The numbers are also the default orders.
    enum class Type { Flat = 100, PercentAdd = 200, PercentMult = 300 };

    StatModifier(float amount, Type kind, int rank, Ref<const Trackable> origin = nullptr)
        : value(amount), type(kind), order(rank), source(origin) {}
    StatModifier(float amount, Type kind, Ref<const Trackable> origin = nullptr)
        : StatModifier(amount, kind, static_cast<int>(kind), origin) {}

    float value;
    Type type;
    /// Lower orders apply first.
    int order;
    /// What gave the modifier, so that all it gave can be removed at once.
    Ref<const Trackable> source;
};

}  // namespace framework

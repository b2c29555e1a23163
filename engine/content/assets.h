#pragma once

#include <string_view>

#include "engine/types/describe.h"

namespace engine {

/// Assets and templates by their content path. Each file is loaded once per run, with all that it refers to.
class Assets {
public:
    /// `reference` is written as in content: "materials/steel", "models/player#AllMoney", "templates/rope:Rope".
    /// A missing file, a fault in it or a target that is no `T` is a `ContentFailure`.
    template <class T = Object>
    static T& Load(std::string_view reference) {
        return *Cast<T>(&Resolve(reference, kWanted<T>));
    }

private:
    static Object& Resolve(std::string_view reference, const WantedType& wanted);
};

}  // namespace engine

#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "engine/base/random.h"

namespace engine {

/// A 128-bit identifier; all zero by default. Its order is that of its text, so fresh ones sort at random.
struct Guid {
    uint64_t high = 0;
    uint64_t low = 0;

    /// A random (version 4) one. It repeats with the generator's seed, so it is no secret.
    static Guid New(RandomGenerator& generator = Random::Generator());

    /// 8-4-4-4-12 lower-case hex digits.
    std::string ToString() const;

    // The check mistakes the defaulted comparison for a literal 0.
    auto operator<=>(const Guid&) const = default;  // NOLINT(modernize-use-nullptr)
};

}  // namespace engine

/*
 * Makes identifiers from two random draws and prints them as fixed-width hex.
 */
#include "engine/base/guid.h"

#include <fmt/format.h>

namespace engine {

Guid Guid::New(RandomGenerator& generator) {
    constexpr uint64_t kVersionMask = 0xf000;
    constexpr uint64_t kVersion = 0x4000;
    constexpr uint64_t kVariant = uint64_t{1} << 63;
    // The shift clears the top two bits and the mask sets them to 10, so the fourth group starts
    // with 8, 9, a or b.
    return {(generator.NextBits() & ~kVersionMask) | kVersion, (generator.NextBits() >> 2) | kVariant};
}

std::string Guid::ToString() const {
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xffff,
                       low >> 48, low & 0xffff'ffff'ffff);
}

}  // namespace engine

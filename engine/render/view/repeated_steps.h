#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

/// Tells how much of a picture need not be drawn again. A picture is drawn in steps, and the fingerprint of each
/// step covers it and all the steps before it, so the steps that are still as they were come first. The picture after
/// one step can be kept: while that step stands still, later pictures start from the copy.
class RepeatedSteps {
public:
    struct Plan {
        /// Nothing has changed: the last picture stands.
        bool unchanged = false;
        /// Start from the copy kept after this step, and draw only the steps after it.
        std::optional<size_t> restore;
        /// Keep a copy of the picture after drawing this step.
        std::optional<size_t> keep;
    };

    /// The plan for a picture of these steps, which is then taken to have been drawn. Keeps nothing unless `canKeep`.
    /// When the picture draws step `keepAt`, the copy is kept after it, where it is known to pay.
    Plan Next(std::span<const uint64_t> prints, bool canKeep, std::optional<size_t> keepAt = std::nullopt);
    /// After a picture that was not finished: the next is drawn whole.
    void Forget();

private:
    struct Kept {
        size_t step;
        uint64_t print;
    };

    std::vector<uint64_t> _last;
    std::optional<Kept> _kept;
};

}  // namespace engine

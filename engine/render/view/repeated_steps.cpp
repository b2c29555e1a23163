/*
 * Compares the fingerprints of a new picture's steps with those of the last one to find how much
 * can be reused, and remembers the single kept copy by its step and fingerprint.
 */
#include "engine/render/view/repeated_steps.h"

#include <algorithm>

namespace engine {

RepeatedSteps::Plan RepeatedSteps::Next(std::span<const uint64_t> prints, bool canKeep, std::optional<size_t> keepAt) {
    Plan plan;
    if (std::ranges::equal(prints, _last) && !prints.empty()) {
        plan.unchanged = true;
        return plan;
    }
    // Counts the leading steps that match: after {1, 2, 3}, prints of {1, 2, 4} give 2, so step 1
    // is the last that stood still.
    const size_t still = static_cast<size_t>(std::ranges::mismatch(prints, _last).in1 - prints.begin());
    if (_kept && _kept->step < still && prints[_kept->step] == _kept->print) plan.restore = _kept->step;
    // The last step's picture is the finished one, which lasts by itself.
    const bool worthKeeping = still > 0 && still < prints.size() && plan.restore != still - 1;
    // The step must be drawn this time, so it has to lie after the restored one and before the
    // last.
    const bool drawsKeepAt = keepAt && *keepAt + 1 < prints.size() && (!plan.restore || *plan.restore < *keepAt);
    if (canKeep && (drawsKeepAt || worthKeeping)) {
        plan.keep = drawsKeepAt ? *keepAt : still - 1;
        _kept = Kept{*plan.keep, prints[*plan.keep]};
    }
    _last.assign(prints.begin(), prints.end());
    return plan;
}

void RepeatedSteps::Forget() {
    _last.clear();
    _kept.reset();
}

}  // namespace engine

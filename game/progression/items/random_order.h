#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/guid.h"

namespace game {

/// Puts candidates in a random order the way every random choice of the game does: each gets a fresh random id as
/// its sort key. The first of the result is a uniformly random pick.
template <class T>
void SortByFreshGuids(std::vector<T>& candidates) {
    std::vector<std::pair<engine::Guid, T>> keyed;
    keyed.reserve(candidates.size());
    for (T& candidate : candidates) keyed.emplace_back(engine::Guid::New(), std::move(candidate));
    std::ranges::stable_sort(keyed, {}, &std::pair<engine::Guid, T>::first);
    for (size_t i = 0; i < keyed.size(); ++i) candidates[i] = std::move(keyed[i].second);
}

}  // namespace game

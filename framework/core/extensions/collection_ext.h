#pragma once

#include <algorithm>
#include <ranges>

#include "engine/base/random.h"
#include "framework/framework.h"

namespace framework {

/// For lists and arrays. "None" is a default-constructed element.
struct CollectionExt {
    /// None when the list is empty.
    template <std::ranges::random_access_range List>
    static std::ranges::range_value_t<List> GetRandom(const List& list, RandomGenerator& random = Random::Generator()) {
        if (std::ranges::empty(list)) return {};
        return list[random.RangeInt(0, Count(list))];
    }

    /// Moves the elements towards the front, and leaves none in the places vacated. `by` is limited to 0..count.
    template <std::ranges::random_access_range List>
    static List& ShiftLeft(List& list, int by) {
        Vacate(std::shift_left(std::begin(list), std::end(list), Clamp(by, 0, Count(list))), std::end(list));
        return list;
    }

    /// Moves the elements towards the back, and leaves none in the places vacated. `by` is limited to 0..count.
    template <std::ranges::random_access_range List>
    static List& ShiftRight(List& list, int by) {
        Vacate(std::begin(list), std::shift_right(std::begin(list), std::end(list), Clamp(by, 0, Count(list))));
        return list;
    }

    template <std::ranges::random_access_range List>
    static void Shuffle(List& list, RandomGenerator& random = Random::Generator()) {
        for (int i = Count(list) - 1; i > 0; --i) {
            std::iter_swap(std::begin(list) + i, std::begin(list) + random.RangeInclusive(0, i));
        }
    }

private:
    template <class List>
    static int Count(const List& list) {
        return static_cast<int>(std::size(list));
    }

    template <class Iterator>
    static void Vacate(Iterator first, Iterator last) {
        std::generate(first, last, [] { return std::iter_value_t<Iterator>(); });
    }
};

}  // namespace framework

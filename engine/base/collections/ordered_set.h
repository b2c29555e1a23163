#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/base/collections/same_key.h"

namespace engine {

/// A set that is walked in insertion order. It is one array, searched from the front, so it suits the dozens of
/// elements that game rules keep, and allocates only to grow. Changing it invalidates iterators: walk by index, or
/// walk a copy, when the loop may do that.
template <class T>
class OrderedSet {
public:
    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> elements) {
        for (const T& element : elements) Add(element);
    }

    /// False when it was there already.
    bool Add(T element) {
        if (Contains(element)) return false;
        _elements.push_back(std::move(element));
        return true;
    }

    /// False when it was not there.
    bool Remove(const T& element) {
        const auto found = Locate(element);
        if (found == end()) return false;
        _elements.erase(found);
        return true;
    }

    /// Gives the number of elements removed.
    template <class Predicate>
    size_t RemoveIf(Predicate predicate) {
        return std::erase_if(_elements, predicate);
    }

    void Clear() { _elements.clear(); }

    bool Contains(const T& element) const { return Locate(element) != end(); }
    size_t Count() const { return _elements.size(); }
    bool IsEmpty() const { return _elements.empty(); }
    const std::vector<T>& Elements() const { return _elements; }

    auto begin() const { return _elements.begin(); }
    auto end() const { return _elements.end(); }

private:
    auto Locate(const T& element) const {
        return std::ranges::find_if(_elements, [&](const T& other) { return IsSameKey(other, element); });
    }

    std::vector<T> _elements;
};

}  // namespace engine

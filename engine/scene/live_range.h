#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

#include "engine/base/failure.h"

namespace engine {

/// A view of an object's children or components that is safe to walk while the list changes: it goes by index, so a
/// change may make it skip or repeat an item, but never read beyond the list. Walk `ToVector()` to move items away.
template <class T>
class LiveRange {
public:
    explicit LiveRange(const std::vector<T*>& items) : _items(&items) {}

    struct Iterator {
        const std::vector<T*>* items;
        size_t index;

        T& operator*() const { return *(*items)[index]; }
        void operator++() { ++index; }
        bool operator==(std::default_sentinel_t) const { return index >= items->size(); }
    };

    Iterator begin() const { return {_items, 0}; }
    std::default_sentinel_t end() const { return {}; }
    size_t size() const { return _items->size(); }
    bool empty() const { return _items->empty(); }

    T& operator[](size_t index) const {
        if (index >= size()) throw RangeFailure("Index {} is beyond a list of {}", index, size());
        return *(*_items)[index];
    }

    std::vector<T*> ToVector() const { return *_items; }

private:
    const std::vector<T*>* _items;
};

}  // namespace engine

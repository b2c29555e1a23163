#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/base/collections/same_key.h"
#include "engine/base/failure.h"

namespace engine {

/// A map that is walked in insertion order, as (key, value) pairs. It is one array, searched from the front, so it
/// suits the dozens of entries that game rules keep, and allocates only to grow. Adding or removing invalidates
/// iterators and pointers to values.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) Add(key, value);
    }

    /// A key that is there already is an `ArgumentFailure`.
    void Add(Key key, Value value) {
        if (!TryAdd(std::move(key), std::move(value))) throw ArgumentFailure("The key is already in the map");
    }

    /// False, and nothing changes, when the key is there already.
    bool TryAdd(Key key, Value value) {
        if (Contains(key)) return false;
        _entries.emplace_back(std::move(key), std::move(value));
        return true;
    }

    /// The key's value, which is added as a default one when missing.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : _entries.emplace_back(key, Value()).second;
    }

    /// The key's value, or null.
    const Value* Find(const Key& key) const {
        const auto found = Locate(key);
        return found != end() ? &found->second : nullptr;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// The key's value; a missing key is a `RangeFailure`.
    const Value& At(const Key& key) const {
        const Value* value = Find(key);
        if (!value) throw RangeFailure("The key is not in the map");
        return *value;
    }
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    /// False when the key was not there.
    bool Remove(const Key& key) {
        const auto found = Locate(key);
        if (found == _entries.cend()) return false;
        _entries.erase(found);
        return true;
    }

    /// `predicate` takes an `Entry`. Gives the number of entries removed.
    template <class Predicate>
    size_t RemoveIf(Predicate predicate) {
        return std::erase_if(_entries, predicate);
    }

    void Clear() { _entries.clear(); }

    bool Contains(const Key& key) const { return Find(key) != nullptr; }
    size_t Count() const { return _entries.size(); }
    bool IsEmpty() const { return _entries.empty(); }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    auto Locate(const Key& key) const {
        return std::ranges::find_if(_entries, [&](const Entry& entry) { return IsSameKey(entry.first, key); });
    }

    std::vector<Entry> _entries;
};

}  // namespace engine

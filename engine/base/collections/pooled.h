#pragma once

#include <utility>
#include <vector>

#include "engine/base/collections/ordered_map.h"
#include "engine/base/run_scoped.h"

namespace engine {

/// A collection that borrows its memory from the run's shared pool: it starts empty, and gives the memory back when it
/// is destroyed. As a local it is scratch space that allocates nothing once warm, also in calls that nest. Outside a
/// run it is an ordinary collection. Main thread only.
template <class Collection>
class Pooled : public Collection {
public:
    Pooled() : Collection(Take()) {}
    Pooled(const Pooled& other) : Pooled() { Collection::operator=(other); }
    Pooled(Pooled&& other) noexcept : Collection(std::move(other)), _borrowed(std::exchange(other._borrowed, false)) {}

    Pooled& operator=(Pooled other) noexcept {
        std::swap<Collection>(*this, other);
        std::swap(_borrowed, other._borrowed);
        return *this;
    }

    ~Pooled() {
        if constexpr (requires(Collection & collection) { collection.Clear(); }) {
            this->Clear();
        } else {
            this->clear();
        }
        auto* free = sFree.Find();
        if (_borrowed && free) free->push_back(std::move(static_cast<Collection&>(*this)));
    }

private:
    static Collection Take() {
        if (!RunScope::Exists() || sFree->empty()) return {};
        Collection collection = std::move(sFree->back());
        sFree->pop_back();
        return collection;
    }

    static inline RunScoped<std::vector<Collection>> sFree;

    bool _borrowed = true;
};

template <class T>
using PooledList = Pooled<std::vector<T>>;

template <class Key, class Value>
using PooledMap = Pooled<OrderedMap<Key, Value>>;

}  // namespace engine

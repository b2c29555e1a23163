#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/collections/same_key.h"
#include "engine/base/failure.h"
#include "engine/base/log.h"

namespace engine {

/// Keeps elements for reuse; the one released last is taken first. `Handle` is how an element is held: a `Ref` or a
/// smart pointer. A free element whose handle has come to read as none is forgotten. Main thread only.
template <class Handle>
class ObjectPool : public Trackable {
public:
    /// Only `create` is required. The callbacks may use the pool.
    struct Settings {
        std::function<Handle()> create;
        std::function<void(Handle&)> take;
        std::function<void(Handle&)> release;
        std::function<void(Handle&)> destroy;
        /// Whether releasing an element that is already free is a failure.
        bool checkDoubleRelease = true;
        int capacity = 10;
        /// An element released while this many are free is destroyed.
        int maxFree = 10000;
    };

    /// An element that goes back to its pool, if that still exists, at the end of the scope.
    class [[nodiscard]] Lease {
    public:
        explicit Lease(ObjectPool& pool) : _pool(pool), _element(pool.Get()) {}
        Lease(Lease&& other) noexcept
            : _pool(std::exchange(other._pool, nullptr)), _element(std::move(other._element)) {}
        ~Lease() {
            if (_pool && _element) Guarded([this] { _pool->Release(std::move(_element)); });
        }

        auto& operator*() const { return *_element; }
        auto* operator->() const { return &*_element; }

    private:
        Ref<ObjectPool> _pool;
        Handle _element;
    };

    explicit ObjectPool(Settings settings) : _settings(std::move(settings)) {
        if (!_settings.create) throw ArgumentFailure("A pool needs a way to create its elements");
        _free.reserve(std::max(0, std::min(_settings.capacity, _settings.maxFree)));
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    Handle Get() {
        Handle element = FreeOrNew();
        if (_settings.take) _settings.take(element);
        return element;
    }

    Lease GetScoped() { return Lease(*this); }

    /// Also accepts an element that the pool did not create.
    void Release(Handle element) {
        if (!element) throw NullFailure("The element given back to a pool is none");
        RefuseIfFree(element);
        if (_settings.release) {
            _settings.release(element);
            // The callback may have given the element back itself, and it must never be handed out twice.
            RefuseIfFree(element);
        }
        if (CountInactive() < _settings.maxFree) {
            _free.push_back(std::move(element));
        } else {
            Destroy(element);
        }
        _countAll = std::max(_countAll, CountInactive());
    }

    /// Destroys the free elements.
    void Clear() {
        for (Handle& element : std::exchange(_free, {})) Destroy(element);
    }

    /// Stops counting a taken element that will never come back.
    void ForgetTaken() { _countAll = std::max(_countAll - 1, CountInactive()); }

    /// The elements that are free or taken.
    int CountAll() const { return _countAll; }
    int CountInactive() const { return static_cast<int>(_free.size()); }
    int CountActive() const { return CountAll() - CountInactive(); }

private:
    Handle FreeOrNew() {
        while (!_free.empty()) {
            Handle element = std::move(_free.back());
            _free.pop_back();
            if (element) return element;
            ForgetTaken();
        }
        Handle element = _settings.create();
        ++_countAll;
        return element;
    }

    void RefuseIfFree(const Handle& element) const {
        const auto isElement = [&](const Handle& other) { return IsSameKey(other, element); };
        if (_settings.checkDoubleRelease && std::ranges::any_of(_free, isElement)) {
            throw Failure("The element has already been released to the pool");
        }
    }

    void Destroy(Handle& element) {
        ForgetTaken();
        if (element && _settings.destroy) _settings.destroy(element);
    }

    Settings _settings;
    std::vector<Handle> _free;
    int _countAll = 0;
};

}  // namespace engine

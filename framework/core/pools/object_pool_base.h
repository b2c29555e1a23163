#pragma once

#include <ranges>

#include "engine/base/collections/pooled.h"
#include "engine/base/object_pool.h"
#include "engine/base/type_name.h"
#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"
#include "framework/core/pools/pool_config.h"
#include "framework/core/pools/pool_element.h"

namespace framework {

/// A pool of engine objects, made as copies of a source. It cannot be moved, because its elements refer to it: a
/// component that makes one later holds it in a `std::optional`.
template <class T>
class ObjectPoolBase : public Trackable, public IPool {
public:
    using Lease = typename ObjectPool<Ref<T>>::Lease;

    explicit ObjectPoolBase(const Ref<T>& source, const PoolConfig& config = {})
        : objectSource(source),
          underlyingPool({.create = [this] { return Create(); },
                          .take = [this](Ref<T>& element) { Take(*element); },
                          .release = [this](Ref<T>& element) { TakeBack(*element); },
                          .destroy = [this](Ref<T>& element) { Discard(*element); },
                          .checkDoubleRelease = config.collectionCheck,
                          .capacity = config.defaultCapacity,
                          .maxFree = config.maxSize}),
          _abstractionSupport(config.abstractionSupport) {}

    /// A free element, or else a new one.
    virtual T& Get() { return *underlyingPool.Get(); }
    /// An element that is released at the end of the scope.
    Lease GetScoped() { return underlyingPool.GetScoped(); }

    /// An element that came from elsewhere belongs to this pool from then on.
    virtual void Release(const Ref<T>& element) { underlyingPool.Release(element); }

    template <std::derived_from<T> Element>
    void Release(Element& element) {
        Release(Ref<T>(element));
    }

    void Release(IPoolElement& element) override {
        T* typed = dynamic_cast<T*>(&element);
        if (!typed) throw CastFailure("{} cannot take a {}", ToString(), TypeName(typeid(element)));
        Release(Ref<T>(typed));
    }

    /// Releases each of a list of pointers or references, in order.
    template <std::ranges::range Elements>
    void Release(const Elements& elements) {
        // A copy is walked, because the list may be one that releasing changes.
        PooledList<Ref<T>> copy;
        copy.assign(std::ranges::begin(elements), std::ranges::end(elements));
        for (const Ref<T>& element : copy) Release(element);
    }

    /// Destroys the free elements.
    virtual void Clear() { underlyingPool.Clear(); }

    int CountInactive() const { return underlyingPool.CountInactive(); }
    int CountActive() const { return underlyingPool.CountActive(); }
    int CountAll() const { return underlyingPool.CountAll(); }
    std::string ToString() const { return TypeName(typeid(*this)); }

protected:
    virtual T& CreateObject() { return Instantiate(*objectSource); }
    virtual void OnGetObject(T& /*element*/) {}
    virtual void OnReleaseObject(T& /*element*/) {}
    virtual void DestroyObject(T& element) { Destroy(element); }

    Ref<T> objectSource;
    ObjectPool<Ref<T>> underlyingPool;

private:
    IPoolElement* HooksOf(T& element) const { return _abstractionSupport ? Cast<IPoolElement>(&element) : nullptr; }

    Ref<T> Create() {
        T& element = CreateObject();
        if (IPoolElement* hooks = HooksOf(element)) {
            hooks->SetPool(this);
            hooks->OnCreateInPool();
        }
        return element;
    }

    void Take(T& element) {
        if (IPoolElement* hooks = HooksOf(element)) hooks->OnGetInPool();
        OnGetObject(element);
    }

    void TakeBack(T& element) {
        if (IPoolElement* hooks = HooksOf(element)) {
            hooks->SetPool(this);
            hooks->OnReleaseInPool();
        }
        OnReleaseObject(element);
    }

    void Discard(T& element) {
        if (IPoolElement* hooks = HooksOf(element)) hooks->OnDestroyInPool();
        DestroyObject(element);
    }

    bool _abstractionSupport;
};

}  // namespace framework

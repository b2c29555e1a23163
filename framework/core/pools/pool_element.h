#pragma once

#include "engine/scene/component.h"
#include "framework/framework.h"

namespace framework {

class IPoolElement;

/// A pool as its elements know it.
class IPool {
public:
    virtual ~IPool() = default;
    /// An element of another type than the pool's is a `CastFailure`.
    virtual void Release(IPoolElement& element) = 0;
};

/// An object that wants to know what its pool does with it.
class IPoolElement {
public:
    virtual ~IPoolElement() = default;

    /// The pool that created it or took it back last; none before that, and once that pool is gone.
    virtual Ref<IPool> Pool() const = 0;
    virtual void SetPool(const Ref<IPool>& pool) = 0;

    virtual void OnCreateInPool() = 0;
    /// Before a component's object is activated.
    virtual void OnGetInPool() = 0;
    /// Before a component's object is deactivated.
    virtual void OnReleaseInPool() = 0;
    virtual void OnDestroyInPool() = 0;
};

/// The base of pooled components.
class PoolElementBehaviour : public Component, public IPoolElement {
public:
    static void Describe(TypeBuilder<PoolElementBehaviour>& type) {
        type.Method("ReturnToPool", &PoolElementBehaviour::ReturnToPool);
    }

    Ref<IPool> Pool() const override { return _pool; }
    void SetPool(const Ref<IPool>& pool) override { _pool = pool; }

    void OnCreateInPool() override {}
    void OnGetInPool() override {}
    void OnReleaseInPool() override {}
    void OnDestroyInPool() override {}

    /// Does nothing without a pool.
    virtual void ReturnToPool() {
        if (const Ref<IPool> pool = Pool()) pool->Release(*this);
    }

private:
    Ref<IPool> _pool;
};

}  // namespace framework

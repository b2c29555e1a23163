#pragma once

#include "framework/core/pools/assets/universal_pool_object.h"

namespace framework {

class IPoolObjectReference {
public:
    virtual ~IPoolObjectReference() = default;
    /// True when the pool's target type is not the reference's type or derived from it.
    virtual bool IsInvalid() const = 0;
};

/// A stored way to a shared pool of `T`. In content it is the path of a `UniversalPoolObject`.
template <class T>
class PoolObjectReference final : public IPoolObjectReference {
public:
    PoolObjectReference() = default;
    explicit PoolObjectReference(const Ref<UniversalPoolObject>& pool) : _pool(pool) { Validate(); }

    static void Describe(TypeBuilder<PoolObjectReference>& type) {
        type.Field("_pool", &PoolObjectReference::_pool).Shorthand("_pool");
        type.AfterLoad(&PoolObjectReference::Validate);
    }

    Ref<T> Get() const { return _pool->template Get<T>(); }
    void Release(const Ref<T>& element) const { _pool->Release(element); }

    bool IsInvalid() const override { return _isInvalid; }

    void Validate() {
        const TypeInfo* target = _pool ? _pool->GetTargetType() : nullptr;
        _isInvalid = _pool && !(target && target->IsA(TypeOf<T>()));
    }

private:
    Ref<UniversalPoolObject> _pool;
    bool _isInvalid = false;
};

}  // namespace framework

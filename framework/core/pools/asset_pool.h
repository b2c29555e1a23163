#pragma once

#include "engine/base/run_scoped.h"
#include "framework/core/pools/object_pool_base.h"

namespace framework {

/// A pool of assets: copies of a source, or without one blank instances.
template <class T = Asset>
class AssetPool : public ObjectPoolBase<T> {
public:
    explicit AssetPool(const PoolConfig& config = {}) : ObjectPoolBase<T>(nullptr, config), _createClearObject(true) {}
    explicit AssetPool(const Ref<T>& source, const PoolConfig& config = {}) : ObjectPoolBase<T>(source, config) {}

protected:
    T& CreateObject() override { return _createClearObject ? CreateAsset<T>() : ObjectPoolBase<T>::CreateObject(); }

private:
    bool _createClearObject = false;
};

/// The run's one pool of blank assets of type `T`.
template <class T>
class SharedAssetPool {
public:
    static T& Get() { return _pool->Get(); }
    static typename AssetPool<T>::Lease GetScoped() { return _pool->GetScoped(); }
    static void Release(const Ref<T>& element) { _pool->Release(element); }

private:
    static inline RunScoped<AssetPool<T>> _pool;
};

}  // namespace framework

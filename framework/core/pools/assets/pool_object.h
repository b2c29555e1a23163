#pragma once

#include <optional>

#include "engine/scene/asset.h"
#include "framework/core/pools/component_pool.h"

namespace framework {

template <class T = void>
class PoolObject;

/// A pool that is configured in content and shared by whoever refers to it. It works only once it has been started,
/// which listing it in a container of the "Pooling" settings does before the first scene.
template <>
class PoolObject<void> : public Asset {
public:
    static void Describe(TypeBuilder<PoolObject>&) {}

    /// Builds the pool, but no element yet.
    virtual void Init() = 0;
    /// The component type that the pool hands out; null when its stored name is no type.
    virtual const TypeInfo* GetTargetType() const = 0;

protected:
    template <class T>
    static void RequireTemplate(const Ref<T>& elementTemplate) {
        if (!elementTemplate) throw NullFailure("Pool element template is null!");
    }

    template <class T>
    ComponentPool<T>& Started(std::optional<ComponentPool<T>>& pool) const {
        if (!pool) throw NullFailure("The pool {} has not been started: list it in the \"Pooling\" settings", Name());
        return *pool;
    }
};

/// A pool asset whose element type is fixed in code.
template <class T>
class PoolObject : public PoolObject<> {
public:
    static void Describe(TypeBuilder<PoolObject>& type) {
        type.template Base<PoolObject<>>();
        type.Field("_elementTemplate", &PoolObject::_elementTemplate);
        type.Field("_config", &PoolObject::_config);
    }

    void Init() override {
        RequireTemplate(_elementTemplate);
        _pool.emplace(_elementTemplate, nullptr, _config);
    }
    const TypeInfo* GetTargetType() const override { return &TypeOf<T>(); }

    T& Get() { return Started(_pool).Get(); }
    void Release(const Ref<T>& element) { Started(_pool).Release(element); }

    /// Changes count from the next `Init`.
    Ref<T>& elementTemplate() { return _elementTemplate; }
    PoolConfig& config() { return _config; }

private:
    Ref<T> _elementTemplate;
    PoolConfig _config;
    std::optional<ComponentPool<T>> _pool;
};

class ComponentPoolObject : public PoolObject<Component> {};

}  // namespace framework

#pragma once

#include "framework/core/pools/assets/pool_object.h"
#include "framework/core/values/serializable_type.h"

namespace framework {

/// A pool asset whose element type is chosen in content. Components reach it through a `PoolObjectReference`.
class UniversalPoolObject : public PoolObject<> {
public:
    static void Describe(TypeBuilder<UniversalPoolObject>& type);

    void Init() override;
    const TypeInfo* GetTargetType() const override { return _serializedTargetType.Get(); }

    /// `T` must be the target type or derive from it. None when the element is no `T`; it stays taken then.
    template <class T>
    Ref<T> Get() {
        return Cast<T>(&PoolFor(TypeOf<T>()).Get());
    }

    template <class T>
    void Release(const Ref<T>& element) {
        PoolFor(TypeOf<T>()).Release(Ref<Component>(element));
    }

private:
    ComponentPool<>& PoolFor(const TypeInfo& requested);

    SerializableType _serializedTargetType = SerializableType::OfComponent();
    Ref<Component> _elementTemplate;
    PoolConfig _config;
    const TypeInfo* _targetType = nullptr;
    std::optional<ComponentPool<>> _pool;
};

}  // namespace framework

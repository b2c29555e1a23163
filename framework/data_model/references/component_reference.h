#pragma once

#include "engine/scene/component.h"
#include "framework/data_model/references/property.h"

namespace framework {

namespace MVVMExtensions {

/// The property's component if it is a `T`, or null. Asked for a `SceneObject`, it gives the component's object.
template <class T>
T* GetComponent(const Property<Ref<Component>>& property) {
    Component* component = property.Value().Get();
    if constexpr (std::same_as<T, SceneObject>) {
        return component ? &component->Node() : nullptr;
    } else {
        return Cast<T>(component);
    }
}

template <class T>
bool TryGetComponent(const Property<Ref<Component>>& property, T*& component) {
    component = GetComponent<T>(property);
    return component != nullptr;
}

}  // namespace MVVMExtensions

enum class ComponentRefrenceType {
    DirectReference,
    /// Obsolete, and always none.
    LinkReference,
    /// Through a property whose value type is the component's.
    MVVMPropertyReference,
    /// Through a property that holds any component.
    MVVMComponentReference,
};

/// A component or scene object that content gives either directly (`_camera: /camera`) or through a model's property
/// (`_camera: models/scene#Camera`), which is how one scene reaches into another; see `ComponentReferenceLink`.
template <class T>
class ComponentReference {
public:
    using RefrenceType = ComponentRefrenceType;

    static void Describe(TypeBuilder<ComponentReference>& type) {
        type.Field("_refrenceType", &ComponentReference::_refrenceType);
        type.Field("_directReference", &ComponentReference::_directReference);
        type.Field("_mvvmProperty", &ComponentReference::_mvvmProperty);
        type.Field("_mvvmComponentProperty", &ComponentReference::_mvvmComponentProperty);
        type.Shorthand(&ReadPath);
    }

    /// The component, or null.
    T* Reference() const {
        switch (_refrenceType) {
            case RefrenceType::DirectReference: return _directReference.Get();
            case RefrenceType::LinkReference: return nullptr;
            case RefrenceType::MVVMPropertyReference:
                return _mvvmProperty.HasReference() ? _mvvmProperty.Value().Get() : nullptr;
            case RefrenceType::MVVMComponentReference:
                return _mvvmComponentProperty.HasReference() ? MVVMExtensions::GetComponent<T>(_mvvmComponentProperty)
                                                             : nullptr;
        }
        throw RangeFailure("{} is no kind of component reference", static_cast<int>(_refrenceType));
    }
    operator T*() const { return Reference(); }
    /// A `NullFailure` when there is none.
    T& operator*() const { return *Ref<T>(Reference()); }
    T* operator->() const { return &**this; }

    void SetDirectReference(T* component) {
        _refrenceType = RefrenceType::DirectReference;
        _directReference = component;
    }

private:
    /// What the path leads to says which kind of reference it is.
    static void ReadPath(ComponentReference& reference, const DataNode& node, ReadContext& context) {
        Object* target = node.IsNull() ? nullptr : &context.ResolveReference(node, kWanted<Object>);
        if (auto* anyComponent = Cast<DataModelProperty<Ref<Component>>>(target)) {
            reference._refrenceType = RefrenceType::MVVMComponentReference;
            reference._mvvmComponentProperty.SetReference(anyComponent);
        } else if (auto* property = Cast<DataModelProperty<>>(target)) {
            reference._refrenceType = RefrenceType::MVVMPropertyReference;
            reference._mvvmProperty.SetReference(property);
        } else {
            reference._refrenceType = RefrenceType::DirectReference;
            ReadInto(reference._directReference, node, context);
        }
    }

    RefrenceType _refrenceType = RefrenceType::DirectReference;
    Ref<T> _directReference;
    Property<Ref<T>> _mvvmProperty;
    Property<Ref<Component>> _mvvmComponentProperty;
};

}  // namespace framework

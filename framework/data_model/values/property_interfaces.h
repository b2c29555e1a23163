#pragma once

#include <any>
#include <type_traits>

#include "engine/base/callback_list.h"
#include "framework/framework.h"

namespace framework {

/// How a value is handed in and out: numbers, flags and references as they are, the rest by reference.
template <class T>
using Passed = std::conditional_t<std::is_trivially_copyable_v<T>, T, const T&>;

/// A value that others may read and watch. Subscribing works through a const reference too:
///
///     health.ValueChanged().Subscribe(this, &Bar::OnHealthChanged);  // (int oldValue, int newValue)
template <class T>
class IReadOnlyProperty {
public:
    using ValueChangedCallback = Callback<Passed<T>, Passed<T>>;
    using ValueChangedList = CallbackList<Passed<T>, Passed<T>>;

    virtual ~IReadOnlyProperty() = default;

    virtual Passed<T> Value() const = 0;
    Passed<T> GetValue() const { return Value(); }
    operator Passed<T>() const { return Value(); }

    /// Raised with the old and the new value, once the new one is stored.
    virtual ValueChangedList& ValueChanged() const = 0;
};

template <class T = void>
class IDataModelProperty;

/// An observable value of whatever type.
template <>
class IDataModelProperty<> {
public:
    using VoidValueChangedCallback = Callback<>;

    virtual ~IDataModelProperty() = default;

    /// The value as `Box` gives it; writing follows `Unbox`, and notifies as `SetValue` does.
    virtual std::any ObjectValue() const = 0;
    virtual void SetObjectValue(const std::any& boxed) = 0;

    /// Raised on every change, before `ValueChanged`.
    virtual CallbackList<>& VoidValueChanged() const = 0;
    /// Notifies although nothing changed: the old value is the present one.
    virtual void InvokeUpdate() = 0;
};

/// An observable value that can be written.
template <class T>
class IDataModelProperty : public virtual IDataModelProperty<>, public IReadOnlyProperty<T> {
public:
    /// Stores and notifies, unless the value is the present one. NaN counts as equal to NaN.
    virtual void SetValue(Passed<T> value) = 0;
    virtual void SetValueWithoutNotify(Passed<T> value) = 0;
};

template <class T = void>
class IDataModelCollectionProperty;

/// Marks lists, and references to them.
template <>
class IDataModelCollectionProperty<> {
public:
    virtual ~IDataModelCollectionProperty() = default;
};

/// A list that tells of single items, each time before it tells of the change as a whole.
template <class T>
class IDataModelCollectionProperty : public IDataModelCollectionProperty<> {
public:
    using ItemAddedCallback = Callback<Passed<T>>;
    using ItemRemovedCallback = Callback<Passed<T>>;

    virtual CallbackList<Passed<T>>& ItemAdded() const = 0;
    virtual CallbackList<Passed<T>>& ItemRemoved() const = 0;
};

}  // namespace framework

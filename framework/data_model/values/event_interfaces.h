#pragma once

#include "framework/data_model/values/property_interfaces.h"

namespace framework {

template <class T = void>
class IReadOnlyEvent;

/// An event that others may hear but not raise.
template <>
class IReadOnlyEvent<> {
public:
    using VoidCallback = Callback<>;

    virtual ~IReadOnlyEvent() = default;
    /// Raised by events with a payload too, after `GenericInvoked`.
    virtual CallbackList<>& Invoked() const = 0;
};

template <class T>
class IReadOnlyEvent {
public:
    using GenericCallback = Callback<Passed<T>>;

    virtual ~IReadOnlyEvent() = default;
    virtual CallbackList<Passed<T>>& GenericInvoked() const = 0;
};

template <class T = void>
class IDataModelEvent;

/// An event that can be raised.
template <>
class IDataModelEvent<> {
public:
    virtual ~IDataModelEvent() = default;
    virtual void Invoke() = 0;
};

template <class T>
class IDataModelEvent {
public:
    virtual ~IDataModelEvent() = default;
    virtual void Invoke(Passed<T> invokeData) = 0;
};

}  // namespace framework

#pragma once

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "framework/data_model/values/boxed_value.h"
#include "framework/data_model/values/property_interfaces.h"

namespace framework {

/// The equality that decides whether a value has changed: the type's own, except that NaN equals NaN.
struct EqualityComparer {
    template <class T>
    static bool Equals(const T& a, const T& b) {
        if constexpr (std::floating_point<T>) {
            return a == b || (std::isnan(a) && std::isnan(b));
        } else {
            return a == b;
        }
    }

    template <class T>
    static bool Equals(const std::vector<T>& a, const std::vector<T>& b) {
        return std::ranges::equal(a, b, [](const T& x, const T& y) { return Equals(x, y); });
    }
};

/// A value with its listeners: the one implementation behind model properties, model lists and local properties.
template <class T>
class ObservableValue : public IDataModelProperty<T> {
public:
    using typename IReadOnlyProperty<T>::ValueChangedList;

    Passed<T> Value() const final { return _value; }
    void SetValue(Passed<T> value) final {
        if (EqualityComparer::Equals(_value, value)) return;
        // Copied first, because `value` may lie inside the old one.
        Notify(std::exchange(_value, T(value)));
    }
    void SetValueWithoutNotify(Passed<T> value) final { _value = value; }

    std::any ObjectValue() const final { return Box(_value); }
    void SetObjectValue(const std::any& boxed) final { SetValue(Unbox<T>(boxed)); }

    ValueChangedList& ValueChanged() const final { return _valueChanged; }
    CallbackList<>& VoidValueChanged() const final { return _voidValueChanged; }
    void InvokeUpdate() final { Notify(_value); }

protected:
    T _value{};

private:
    void Notify(Passed<T> oldValue) {
        _voidValueChanged.Raise();
        _valueChanged.Raise(oldValue, _value);
    }

    mutable ValueChangedList _valueChanged;
    mutable CallbackList<> _voidValueChanged;
};

}  // namespace framework

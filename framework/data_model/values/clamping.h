#pragma once

#include <limits>

#include "engine/base/failure.h"
#include "engine/base/math/scalar.h"
#include "framework/data_model/values/property_interfaces.h"

namespace framework::MVVMExtensions {

/// Limits an observable number, notifying if that changes it. NaN stays. Crossed bounds are an `ArgumentFailure`.
template <class T>
void Clamp(IDataModelProperty<T>& property, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    const T value = property.Value();
    if (min > max) throw ArgumentFailure("The lower bound {} is greater than the upper bound {}", min, max);
    property.SetValue(engine::Clamp(value, min, max));
}

template <class T>
void Clamp0(IDataModelProperty<T>& property, std::type_identity_t<T> max = std::numeric_limits<T>::max()) {
    Clamp(property, 0, max);
}

template <class T>
void Clamp01(IDataModelProperty<T>& property) {
    Clamp(property, 0, 1);
}

}  // namespace framework::MVVMExtensions

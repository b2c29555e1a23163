#pragma once

#include "framework/data_model/values/observable_value.h"

namespace framework {

/// An observable value in memory. It notifies as a model property does, but has no id and is never saved or bound.
/// Its owner hands it out as a `const IReadOnlyProperty<T>&`.
template <class T>
class LocalProperty final : public ObservableValue<T> {
public:
    LocalProperty() = default;
    explicit LocalProperty(T value) { this->_value = std::move(value); }
    /// Subscribed to `ValueChanged` from the start.
    template <class Receiver, class Function>
    LocalProperty(Receiver* receiver, Function onChanged) {
        this->ValueChanged().Subscribe(receiver, std::move(onChanged));
    }
};

}  // namespace framework

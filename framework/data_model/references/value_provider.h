#pragma once

#include "framework/data_model/references/property.h"

namespace framework {

/// What binding needs of a `ValueProvider`.
class IValueProvider {
public:
    virtual ~IValueProvider() = default;

    virtual bool InPropertyMode() const = 0;
    virtual framework::Property<>& Property() = 0;

protected:
    /// Whether the node has the form "models/player#AllMoney".
    static bool IsMemberPath(const DataNode& node);
};

enum class ValueProviderMode { Property, Value };

/// A tunable that content gives either as a constant (`_rate: 0.5`) or as a model's property
/// (`_rate: models/tests#DropRate`). Declare it with its default: `ValueProvider<float> _rate{1}`.
/// A constant can be read and written, but watching it is a `NotSupportedFailure`: ask `InPropertyMode` first.
template <class T>
class ValueProvider final : public IDataModelProperty<T>, public IValueProvider {
public:
    using Mode = ValueProviderMode;
    using typename IReadOnlyProperty<T>::ValueChangedList;

    /// In property mode, and still without a member.
    ValueProvider() = default;
    explicit ValueProvider(T constant) : _mode(Mode::Value), _value(std::move(constant)) {}

    static void Describe(TypeBuilder<ValueProvider>& type) {
        type.Field("_mode", &ValueProvider::_mode);
        type.Field("_property", &ValueProvider::_property);
        type.Field("_value", &ValueProvider::_value);
        type.Shorthand([](ValueProvider& provider, const DataNode& node, ReadContext& context) {
            provider._mode = IsMemberPath(node) ? Mode::Property : Mode::Value;
            if (provider.InPropertyMode()) return ReadInto(provider._property, node, context);
            ReadInto(provider._value, node, context);
        });
    }

    bool InPropertyMode() const override { return _mode == Mode::Property; }
    framework::Property<T>& Property() override { return _property; }
    const framework::Property<T>& Property() const { return _property; }

    Passed<T> Value() const override {
        if (InPropertyMode()) return _property.Value();
        return _value;
    }
    void SetValue(Passed<T> value) override { InPropertyMode() ? _property.SetValue(value) : void(_value = value); }
    void SetValueWithoutNotify(Passed<T> value) override {
        InPropertyMode() ? _property.SetValueWithoutNotify(value) : void(_value = value);
    }
    std::any ObjectValue() const override { return Box(Value()); }
    void SetObjectValue(const std::any& boxed) override { SetValue(Unbox<T>(boxed)); }

    ValueChangedList& ValueChanged() const override { return RequirePropertyMode(), _property.ValueChanged(); }
    CallbackList<>& VoidValueChanged() const override { return RequirePropertyMode(), _property.VoidValueChanged(); }
    void InvokeUpdate() override {
        RequirePropertyMode();
        _property.InvokeUpdate();
    }

private:
    void RequirePropertyMode() const {
        if (!InPropertyMode()) throw NotSupportedFailure("A value provider that holds a constant never notifies");
    }

    Mode _mode = Mode::Property;
    framework::Property<T> _property;
    T _value{};
};

}  // namespace framework

#pragma once

#include <optional>

#include "framework/data_model/members/data_model_member.h"
#include "framework/data_model/values/observable_value.h"

namespace framework {

template <class T = void>
class DataModelProperty;

/// A member that holds a value or a list, of whatever type.
template <>
class DataModelProperty<> : public DataModelMember, public virtual IDataModelProperty<> {
public:
    static void Describe(TypeBuilder<DataModelProperty>& type) {
        type.Name("DataModelProperty").Base<DataModelMember>();
        type.Field("_saveState", &DataModelProperty::_saveState);
    }

    bool SaveState() const final { return _saveState && ValueTypeIsValidForSaving(); }
    virtual bool ValueTypeIsValidForSaving() const = 0;

private:
    bool _saveState = false;
};

/// What values and lists share: `Stored` is `T` itself, or a list of it. In content `_value` is what the member holds
/// when the run starts, and may be left out to start at `_defaultValue`.
template <class T, class Stored = T>
class GenericDataModelProperty : public DataModelProperty<>, public ObservableValue<Stored> {
public:
    static void Describe(TypeBuilder<GenericDataModelProperty>& type) {
        type.template Base<DataModelProperty<>>();
        type.Field("_value", &GenericDataModelProperty::_startValue);
        type.Field("_defaultValue", &GenericDataModelProperty::_defaultValue);
        type.AfterLoad(&GenericDataModelProperty::TakeStartValue);
    }

    /// What a snapshot that has no record of the member sets it to.
    const Stored& DefaultValue() const { return _defaultValue; }

    MemberType GenericType() const final { return MemberType::Of<T>(); }
    bool ValueTypeIsValidForSaving() const final { return SaveableState<Stored>; }
    MemberState State() const final { return AsState(this->_value); }
    MemberState DefaultState() const final { return AsState(_defaultValue); }
    void SetState(const MemberState& state) final {
        this->SetObjectValue(std::visit([](const auto& value) { return Box(value); }, state));
    }

private:
    void TakeStartValue() { this->_value = _startValue.value_or(_defaultValue); }

    DataModelMember& Copy() const final {
        auto& copy = static_cast<GenericDataModelProperty&>(DataModelMember::Copy());
        copy._value = this->_value;
        return copy;
    }

    MemberState AsState([[maybe_unused]] const Stored& value) const {
        if constexpr (SaveableState<Stored>) {
            return value;
        } else {
            ThrowHasNoState();
        }
    }

    std::optional<Stored> _startValue;
    Stored _defaultValue{};
};

/// A member that holds one observable value. An object is held as a `Ref`.
template <class T>
class DataModelProperty : public GenericDataModelProperty<T> {
public:
    static void Describe(TypeBuilder<DataModelProperty>& type) { type.template Base<GenericDataModelProperty<T>>(); }
};

}  // namespace framework

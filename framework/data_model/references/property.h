#pragma once

#include "framework/data_model/members/data_model_property.h"
#include "framework/data_model/references/fields_validation.h"

namespace framework {

template <class T = void>
class Property;

/// A reference to a model's value or list, of whatever type.
template <>
class Property<> : public DataModelMemberReference, public virtual IDataModelProperty<> {
public:
    using MemberClass = DataModelProperty<>;

    static void Describe(TypeBuilder<Property>& type) {
        type.Field("_property", &Property::_property).Shorthand("_property");
    }

    DataModelMember* Reference() const final { return _property.Get(); }
    void SetReference(DataModelMember* member) final { _property = Cast<MemberClass>(member); }

    std::any ObjectValue() const final { return Require<MemberClass>().ObjectValue(); }
    void SetObjectValue(const std::any& boxed) final { Require<MemberClass>().SetObjectValue(boxed); }
    CallbackList<>& VoidValueChanged() const final { return Require<MemberClass>().VoidValueChanged(); }
    void InvokeUpdate() final { Require<MemberClass>().InvokeUpdate(); }

private:
    Ref<MemberClass> _property;
};

/// How a component reads, writes and watches one value of a model:
///
///     Property<int> _money;                                       // in content: _money: models/player#AllMoney
///     _money.SetValue(_money.Value() + 5);
///     _money.ValueChanged().Subscribe(this, &Purse::OnChanged);   // (int oldValue, int newValue)
///
/// A member of another type is dropped after loading, with an error. A `Property<Ref<Component>>` also accepts a member
/// that holds a narrower type, such as a camera; it reads and writes that one, and watches it by `VoidValueChanged`.
template <class T>
class Property : public Property<>, public IDataModelProperty<T> {
public:
    using MemberClass = DataModelProperty<T>;
    using typename IReadOnlyProperty<T>::ValueChangedList;

    static void Describe(TypeBuilder<Property>& type) {
        type.template Base<Property<>>().AfterLoad(&Property::Validate);
    }

    Passed<T> Value() const final {
        if constexpr (ObjectReference<T>) {
            if (HoldsOtherType()) return Unbox<T>(ObjectValue());
        }
        return Require<MemberClass>().Value();
    }
    void SetValue(Passed<T> value) final {
        if constexpr (ObjectReference<T>) {
            if (HoldsOtherType()) return SetObjectValue(Box(value));
        }
        Require<MemberClass>().SetValue(value);
    }
    void SetValueWithoutNotify(Passed<T> value) final { Require<MemberClass>().SetValueWithoutNotify(value); }
    ValueChangedList& ValueChanged() const final { return Require<MemberClass>().ValueChanged(); }

private:
    void Validate() { FieldsValidation::Validate(*this, MemberType::Of<T>(), FieldsValidation::IsPropertyValid); }
    bool HoldsOtherType() const { return !Cast<MemberClass>(Reference()); }
};

}  // namespace framework

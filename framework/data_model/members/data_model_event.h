#pragma once

#include "framework/data_model/members/data_model_member.h"
#include "framework/data_model/values/event_interfaces.h"

namespace framework {

template <class T = void>
class DataModelEvent;

/// A member that is raised instead of holding a value. It is never saved.
template <>
class DataModelEvent<> : public DataModelMember, public IDataModelEvent<>, public IReadOnlyEvent<> {
public:
    static void Describe(TypeBuilder<DataModelEvent>& type) {
        type.Name("DataModelEvent").Base<DataModelMember>();
        type.Method("Invoke", &DataModelEvent::Invoke);
    }

    void Invoke() override { _invoked.Raise(); }
    CallbackList<>& Invoked() const final { return _invoked; }

    bool SaveState() const final { return false; }
    MemberState State() const final { ThrowHasNoState(); }
    MemberState DefaultState() const final { ThrowHasNoState(); }
    void SetState(const MemberState&) final {}

private:
    mutable CallbackList<> _invoked;
};

/// An event with a payload. Raised without one, it reaches only those who listen to `Invoked`.
template <class T>
class DataModelEvent : public DataModelEvent<>, public IDataModelEvent<T>, public IReadOnlyEvent<T> {
public:
    static void Describe(TypeBuilder<DataModelEvent>& type) { type.template Base<DataModelEvent<>>(); }

    using DataModelEvent<>::Invoke;
    void Invoke(Passed<T> invokeData) override {
        _genericInvoked.Raise(invokeData);
        Invoked().Raise();
    }
    CallbackList<Passed<T>>& GenericInvoked() const final { return _genericInvoked; }

    MemberType GenericType() const final { return MemberType::Of<T>(); }

private:
    mutable CallbackList<Passed<T>> _genericInvoked;
};

/// An event that sends its stored payload when it is raised without one.
template <class T>
class DataModelEventPreset : public DataModelEvent<T> {
public:
    static void Describe(TypeBuilder<DataModelEventPreset>& type) {
        type.template Base<DataModelEvent<T>>();
        type.Field("Preset", &DataModelEventPreset::Preset);
        // The field's earlier name still loads.
        type.Field("preset", &DataModelEventPreset::Preset);
    }

    using DataModelEvent<T>::Invoke;
    void Invoke() override { Invoke(Preset); }

    T Preset{};
};

}  // namespace framework

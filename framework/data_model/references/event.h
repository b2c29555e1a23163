#pragma once

#include "framework/data_model/members/data_model_event.h"
#include "framework/data_model/references/fields_validation.h"

namespace framework {

template <class T = void>
class Event;

/// How a component raises and hears a model's event, with or without a payload:
///
///     Event<> _levelStarted;                                      // in content: models/game#LevelStarted
///     _levelStarted.Invoked().Subscribe(this, &Clock::Start);
///     _levelStarted.Invoke();
template <>
class Event<> : public DataModelMemberReference, public IDataModelEvent<>, public IReadOnlyEvent<> {
public:
    using MemberClass = DataModelEvent<>;

    static void Describe(TypeBuilder<Event>& type) { type.Field("_event", &Event::_event).Shorthand("_event"); }

    DataModelMember* Reference() const final { return _event.Get(); }
    void SetReference(DataModelMember* member) final { _event = Cast<MemberClass>(member); }

    void Invoke() final { Require<MemberClass>().Invoke(); }
    CallbackList<>& Invoked() const final { return Require<MemberClass>().Invoked(); }

private:
    Ref<MemberClass> _event;
};

/// A reference to an event with a payload. A member of another type is dropped after loading, with an error.
template <class T>
class Event : public Event<>, public IDataModelEvent<T>, public IReadOnlyEvent<T> {
public:
    using MemberClass = DataModelEvent<T>;

    static void Describe(TypeBuilder<Event>& type) { type.template Base<Event<>>().AfterLoad(&Event::Validate); }

    using Event<>::Invoke;
    void Invoke(Passed<T> invokeData) final { Require<MemberClass>().Invoke(invokeData); }
    CallbackList<Passed<T>>& GenericInvoked() const final { return Require<MemberClass>().GenericInvoked(); }

private:
    void Validate() { FieldsValidation::Validate(*this, MemberType::Of<T>(), FieldsValidation::IsEventValid); }
};

}  // namespace framework

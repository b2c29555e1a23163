#pragma once

#include "framework/data_model/binding/member_slots.h"

namespace framework {

class DataModelBinder;

/// A component whose references the nearest binder re-points at its model. `DataModelApplicator` is the usual base.
class IDataModelBindable {
public:
    virtual ~IDataModelBindable() = default;

    /// Whether what carries a `BindMemberAttribute` is bound too.
    virtual bool UseReflectionsBinding() const = 0;
    virtual DataModelBinder* Binder() const = 0;
    virtual void SetBinder(DataModelBinder* binder) = 0;

    /// A binding pass, in order: unsubscribe from the old members, list the references, subscribe to the new members.
    virtual void BeforeModelBinded() = 0;
    virtual MemberSlots GetUsedMembers() = 0;
    virtual void AfterModelBinded() = 0;
};

}  // namespace framework

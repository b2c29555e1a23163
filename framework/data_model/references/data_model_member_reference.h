#pragma once

#include "framework/data_model/members/data_model_member.h"

namespace framework {

/// A stored field that points at a member of a model, written in content as `models/player#AllMoney`. It forwards
/// everything to the member and keeps no state, so a subscription stays with the member when a binder re-points the
/// reference. Using one without a member is a `NullFailure`.
class DataModelMemberReference {
public:
    virtual ~DataModelMemberReference() = default;

    /// The member, or null.
    virtual DataModelMember* Reference() const = 0;
    /// A member of the wrong kind (an event for a property, or the reverse) leaves the reference empty.
    virtual void SetReference(DataModelMember* member) = 0;
    bool HasReference() const { return Reference() != nullptr; }

protected:
    /// The member as a `Member`; a `NullFailure` when there is none, and a `CastFailure` when it is of another type.
    template <class Member>
    Member& Require() const {
        Member* member = Cast<Member>(Reference());
        if (!member) ThrowUnusable(typeid(Member));
        return *member;
    }

private:
    [[noreturn]] void ThrowUnusable(const std::type_info& wanted) const;
};

namespace MVVMExtensions {

inline DataModelMember* GetMember(const DataModelMemberReference& reference) {
    return reference.Reference();
}

}  // namespace MVVMExtensions
}  // namespace framework

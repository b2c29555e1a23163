#pragma once

#include <string>
#include <typeinfo>

#include "engine/scene/asset.h"
#include "framework/core/values/guid_field.h"
#include "framework/data_model/values/boxed_value.h"

namespace framework {

class DataModel;

/// What a model needs of a member to find it and to save it.
class IDataModelMember {
public:
    virtual ~IDataModelMember() = default;

    virtual const std::string& GUID() const = 0;
    int GUIDHash() const { return GUIDField::StringToHash(GUID()); }

    /// Whether the member is part of its model's snapshots.
    virtual bool SaveState() const = 0;
    /// Reading the state of an event, or of a type that cannot be saved, is a `NotSupportedFailure`.
    virtual MemberState State() const = 0;
    virtual MemberState DefaultState() const = 0;
    /// Notifies if the value changes. A state of another type is a `CastFailure`.
    virtual void SetState(const MemberState& state) = 0;
};

/// The type of a member's value, of its items or of its payload.
struct MemberType {
    template <class T>
    static MemberType Of() {
        if constexpr (ObjectReference<T>) {
            return {&typeid(T), &TypeOf<std::remove_pointer_t<decltype(T().Get())>>()};
        } else {
            return {&typeid(T), nullptr};
        }
    }

    /// True for the same type, and for a reference to something derived from what `target` refers to.
    bool FitsIn(const MemberType& target) const;
    std::string Name() const;

    const std::type_info* id;
    /// What it refers to, if it is a reference to an object.
    const TypeInfo* referred;
};

/// A value, a list or an event of a data model, written as a named asset inside the model's file.
class DataModelMember : public Asset, public IDataModelMember {
public:
    static void Describe(TypeBuilder<DataModelMember>& type);

    /// The id by which binders and saves find it: its name, unless `_guid` gives another.
    const std::string& GUID() const final { return _guid.Value().empty() ? Name() : _guid.Value(); }
    /// The owner, or null.
    DataModel* Model() const;

    /// For a list the type of its items, and for an event without a payload `void`.
    virtual MemberType GenericType() const = 0;
    const std::type_info& GetGenericType() const { return *GenericType().id; }

protected:
    /// A new member with the same id, settings and present value, but no owner and no subscribers.
    virtual DataModelMember& Copy() const;
    [[noreturn]] void ThrowHasNoState() const;

private:
    friend class DataModel;

    GUIDField _guid;
    Ref<DataModel> _model;
};

}  // namespace framework

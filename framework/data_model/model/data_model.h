#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/collections/ordered_map.h"
#include "framework/data_model/members/data_model_member.h"
#include "framework/data_model/model/members_access_cache.h"

namespace framework {

/// The state that several components share: an ordered list of observable values, lists and events. Components reach
/// them through references (`Property<T>`, `Event<>`); see docs/data-models.md.
class DataModel : public Asset {
public:
    using MembersAccessCache = framework::MembersAccessCache;

    /// The unit of saved state: a member's id and its value.
    struct MemberSave {
        std::string guid;
        MemberState data;

        bool operator==(const MemberSave&) const = default;
    };

    /// States by id, in the order they were added.
    class SerializedData : public OrderedMap<std::string, MemberState> {
    public:
        std::vector<MemberSave> ToSave() const;
        /// Replaces the entries. A repeated id is an `ArgumentFailure`.
        void FromSave(const std::vector<MemberSave>& records);
    };

    /// The slots of a binding pass; see binding/member_slots.h.
    class IMemberReference;
    class DefualtReference;
    class ValueProviderReference;
    class InvalidReference;
    using Slot = std::shared_ptr<IMemberReference>;

    static void Describe(TypeBuilder<DataModel>& type);

    /// The id under which the model is saved: its name, unless `_guid` gives another.
    const std::string& GUID() const { return _guid.Value().empty() ? Name() : _guid.Value(); }
    void SetGUID(std::string id) { _guid.SetUserDefinedID(std::move(id)); }

    /// Walks the members in order. An entry may be none.
    auto begin() const { return _members.begin(); }
    auto end() const { return _members.end(); }
    /// Appends a member, and becomes its owner.
    void AddMember(DataModelMember& member);
    MembersAccessCache& MembersCache() const;
    void SetMembersCache(MembersAccessCache cache) { _membersCache = std::move(cache); }
    bool ContainsMembersWithGUIDs(std::span<const IDataModelMember* const> members) const;

    /// A copy with copies of all members, under the same ids. It lives until it is destroyed.
    DataModel& Clone() const;
    DataModel& CloneAndBind(const std::vector<Slot>& references) const;
    bool Cloned() const { return bool(_clonedFrom); }
    /// True for this model itself, and for every model up the chain that it was copied from.
    bool ClonedFrom(const DataModel& model) const;
    /// Re-points each slot at this model's member of the same id. It fails at the first that has none here.
    void Bind(const std::vector<Slot>& references);

    /// One record for each saveable member, in order.
    std::vector<MemberSave> GetState() const;
    /// Sets each saveable member to its record, or without one to its default, notifying of what changes. A repeated
    /// id fails before any member changes, and a record of the wrong type is a `CastFailure` at its member. A listener
    /// that fails is logged, and does not stop the members after it.
    void SetState(const std::vector<MemberSave>& records);
    void SetDefaultState() { SetState({}); }

    /// The state as an array of objects with "guid" and "data". On the way back each member says what its type is.
    std::string SerializeAsJSON(bool prettyPrint) const;
    void DeserializedAsJSON(std::string_view json);

    void OnDestroy() override;

private:
    void AdoptMembers();
    static void SetMemberState(DataModelMember& member, const MemberState& state);

    GUIDField _guid;
    std::vector<Ref<DataModelMember>> _members;
    Ref<const DataModel> _clonedFrom;
    mutable MembersAccessCache _membersCache;
    mutable SerializedData _dataPackedForSerialization;
};

using MemberSlots = std::vector<DataModel::Slot>;

namespace MVVMExtensions {

/// The member with that id or id hash, or null. Only hashes are compared.
DataModelMember* TryGetMember(const DataModel& model, std::string_view id);
DataModelMember* TryGetMember(const DataModel& model, int idHash);

/// The counterpart of `member` in a copy of its model; null when there is none, or it is of another kind.
template <std::derived_from<DataModelMember> Member>
Member* TryGetClone(const Member& member, const DataModel& copy) {
    return Cast<Member>(TryGetMember(copy, member.GUIDHash()));
}

/// The same for the member that a `Property` or an `Event` points at.
template <class Reference>
auto TryGetClone(const Reference& reference, const DataModel& copy) -> typename Reference::MemberClass* {
    const DataModelMember* member = reference.Reference();
    return member ? Cast<typename Reference::MemberClass>(TryGetClone(*member, copy)) : nullptr;
}

}  // namespace MVVMExtensions
}  // namespace framework

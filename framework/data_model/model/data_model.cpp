/*
 * Owns an ordered list of members, looks them up by id, copies them together with the model, and
 * saves and loads their values. Look-ups go through a cache that is made on demand and marked
 * dirty when a member is added. A copy holds members with the same ids as its source, which lets a
 * binding pass move references from one to the other. Loading walks the members and not the
 * records, so a record without a member is ignored.
 */
#include "framework/data_model/model/data_model.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"
#include "framework/data_model/binding/member_slots.h"

namespace framework {
namespace {

const RegisterTypes<DataModel> kTypes;

}  // namespace

std::vector<DataModel::MemberSave> DataModel::SerializedData::ToSave() const {
    std::vector<MemberSave> records;
    records.reserve(Count());
    for (const auto& [guid, data] : *this) records.push_back({guid, data});
    return records;
}

void DataModel::SerializedData::FromSave(const std::vector<MemberSave>& records) {
    Clear();
    for (const auto& [guid, data] : records) {
        if (!TryAdd(guid, data)) throw ArgumentFailure("The state holds more than one record for {}", guid);
    }
}

void DataModel::Describe(TypeBuilder<DataModel>& type) {
    type.Field("_guid", &DataModel::_guid);
    type.Field("_members", &DataModel::_members);
    type.Method("SetDefaultState", &DataModel::SetDefaultState);
    type.AfterLoad(&DataModel::AdoptMembers);
}

void DataModel::AdoptMembers() {
    for (const Ref<DataModelMember>& member : _members) {
        // A member that already has a model keeps it, so being listed here as well does not change
        // its owner.
        if (member && !member->_model) member->_model = this;
    }
}

void DataModel::AddMember(DataModelMember& member) {
    member._model = this;
    _members.emplace_back(member);
    _membersCache.SetDirty(true);
}

void DataModel::OnDestroy() {
    for (const Ref<DataModelMember>& member : _members) {
        // Members that belong to another model may be listed here too, and are left alone.
        if (member && member->_model == this) DestroyNow(*member);
    }
}

MembersAccessCache& DataModel::MembersCache() const {
    // The new cache starts dirty, so the index is built at the first look-up and not here.
    if (!_membersCache.IsValid()) _membersCache = MembersAccessCache(*this);
    return _membersCache;
}

bool DataModel::ContainsMembersWithGUIDs(std::span<const IDataModelMember* const> members) const {
    return std::ranges::all_of(members, [this](const IDataModelMember* member) {
        return member && MembersCache().TryGetMember(member->GUIDHash());
    });
}

DataModel& DataModel::Clone() const {
    // Checked before anything is created, so that a missing member leaves no half-filled copy
    // behind.
    if (std::ranges::any_of(_members, [](const Ref<DataModelMember>& member) { return !member; })) {
        throw NullFailure("{} cannot be copied, because one of its members is missing", ToString());
    }
    DataModel& copy = Instantiate(*this);
    // Whatever list the new object took over is dropped, so that it names its own copies and not
    // the source's members.
    copy._members.clear();
    copy._clonedFrom = this;
    for (const Ref<DataModelMember>& member : _members) copy.AddMember(member->Copy());
    return copy;
}

DataModel& DataModel::CloneAndBind(const MemberSlots& references) const {
    DataModel& copy = Clone();
    copy.Bind(references);
    return copy;
}

bool DataModel::ClonedFrom(const DataModel& model) const {
    // With B copied from A and C from B, C answers true for C, B and A, while A answers false for
    // B.
    for (const DataModel* link = this; link; link = link->_clonedFrom.Get()) {
        if (link == &model) return true;
    }
    return false;
}

void DataModel::Bind(const MemberSlots& references) {
    for (const Slot& slot : references) {
        if (!slot) throw Failure("Member refernece can't be null");
        if (const DataModelMember* present = slot->Get()) {
            DataModelMember* own = MembersCache().TryGetMember(present->GUID());
            if (!own) throw Failure("Member with guid {} not presented in {}", present->GUID(), ToString());
            // Slots are changed one by one, so when a later one fails, the earlier ones already
            // point at this model.
            slot->Set(own);
        } else if (!slot->AllowNull()) {
            throw Failure("Member reference can't be null");
        }
    }
}

std::vector<DataModel::MemberSave> DataModel::GetState() const {
    _dataPackedForSerialization.Clear();
    for (const Ref<DataModelMember>& member : _members) {
        if (!member || !member->SaveState()) continue;
        // The first member with an id wins. A later one is logged and left out, since FromSave
        // rejects a repeated id.
        if (_dataPackedForSerialization.TryAdd(member->GUID(), member->State())) continue;
        Log::Error("Duplicate guid for member {} with guid {}. Its state won't be serialized", member->ToString(),
                   member->GUID());
    }
    return _dataPackedForSerialization.ToSave();
}

void DataModel::SetState(const std::vector<MemberSave>& records) {
    // Not the shared scratch: a listener that takes a snapshot would overwrite what is still to be loaded.
    SerializedData loaded;
    loaded.FromSave(records);
    // Listeners run inside this loop and may add members, which can move the vector's storage. An
    // index, with the size read anew each time, survives that, and the added members are loaded
    // too.
    for (size_t i = 0; i < _members.size(); ++i) {
        DataModelMember* member = _members[i].Get();
        if (!member || !member->SaveState()) continue;
        const MemberState* state = loaded.Find(member->GUID());
        // With members a and b and a single record a = 5, a becomes 5 and b goes back to its
        // default.
        SetMemberState(*member, state ? *state : member->DefaultState());
    }
}

void DataModel::SetMemberState(DataModelMember& member, const MemberState& state) {
    try {
        member.SetState(state);
    } catch (const std::exception&) {
        // A record that does not fit leaves the member as it was. Once it has taken the record, what failed is one
        // of its listeners: that is reported here, and the other members still load.
        if (member.State() != state) throw;
        Log::CurrentException();
    }
}

DataModelMember* MVVMExtensions::TryGetMember(const DataModel& model, std::string_view id) {
    return model.MembersCache().TryGetMember(id);
}

DataModelMember* MVVMExtensions::TryGetMember(const DataModel& model, int idHash) {
    return model.MembersCache().TryGetMember(idHash);
}

}  // namespace framework

/*
 * Maps id hashes to the members of one model, and rebuilds the whole map at the next look-up after
 * it was marked dirty.
 */
#include "framework/data_model/model/members_access_cache.h"

#include "engine/base/log.h"
#include "framework/data_model/model/data_model.h"

namespace framework {

// A cache made without a model starts out not dirty, so a look-up there finds nothing and does not
// reach for the model.
MembersAccessCache::MembersAccessCache(const DataModel& model) : _model(model), _isDirty(true) {}

DataModelMember* MembersAccessCache::TryGetMember(int idHash) {
    if (_isDirty) Cache();
    const auto found = _membersGUIDHashes.find(idHash);
    return found != _membersGUIDHashes.end() ? found->second.Get() : nullptr;
}

void MembersAccessCache::Cache() {
    _membersGUIDHashes.clear();
    _hashCollisions.Clear();
    for (const Ref<DataModelMember>& member : *_model) {
        if (!member) continue;
        // An existing entry is left alone. If X and then Y hash to 7, then 7 keeps finding X, and
        // both are recorded as colliding.
        const auto [slot, isNew] = _membersGUIDHashes.try_emplace(member->GUIDHash(), member);
        if (isNew) continue;
        _hashCollisions.Add(member);
        _hashCollisions.Add(slot->second);
        Log::Error("Multiple members with HASH {} (GUID: {} )in model {}", slot->first, member->GUID(),
                   _model->ToString());
    }
    _isDirty = false;
}

}  // namespace framework

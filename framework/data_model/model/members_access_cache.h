#pragma once

#include <string_view>
#include <unordered_map>

#include "engine/base/collections/ordered_set.h"
#include "framework/data_model/members/data_model_member.h"

namespace framework {

/// A model's index from id hash to member, built at the first look-up after it was marked dirty. When two ids hash
/// alike an error is logged, and the first member answers for both.
class MembersAccessCache {
public:
    MembersAccessCache() = default;
    explicit MembersAccessCache(const DataModel& model);

    /// Null when there is none.
    DataModelMember* TryGetMember(std::string_view id) { return TryGetMember(GUIDField::StringToHash(id)); }
    DataModelMember* TryGetMember(int idHash);
    /// Builds the index anew.
    void Cache();

    bool HasHashCollision(const DataModelMember& member) const { return _hashCollisions.Contains(member); }
    int HashCollisionsCount() const { return static_cast<int>(_hashCollisions.Count()); }

    /// Whether it was made for a model.
    bool IsValid() const { return bool(_model); }
    bool IsDirty() const { return _isDirty; }
    void SetDirty(bool dirty) { _isDirty = dirty; }

private:
    std::unordered_map<int, Ref<DataModelMember>> _membersGUIDHashes;
    Ref<const DataModel> _model;
    OrderedSet<Ref<const DataModelMember>> _hashCollisions;
    bool _isDirty = false;
};

}  // namespace framework

#pragma once

#include "framework/data_model/model/data_model.h"
#include "framework/data_model/references/data_model_member_reference.h"

namespace framework {

/// The base of typed views onto one model: a stored record, written in content as just the model's path, whose
/// references are found by the hashes of their ids after each load and copy. A subclass that is constructed from a
/// model calls `SetModel` in its constructor.
class DataModelInterface {
public:
    static void Describe(TypeBuilder<DataModelInterface>& type);

    virtual ~DataModelInterface() = default;

    DataModel* Model() const { return _model.Get(); }
    void SetModel(DataModel* model);

    /// The id of the model that the view was written for.
    virtual std::string GetSourceGUID() const = 0;
    /// Calls `CacheMember` for each reference.
    virtual void CacheMembers() = 0;

protected:
    /// Points `reference` at the model's member with that `GUIDField::StringToHash`. Without a model it is left empty,
    /// and so it is, with an error, when the model has no such member.
    void CacheMember(DataModelMemberReference& reference, int idHash) const;

private:
    Ref<DataModel> _model;
};

}  // namespace framework

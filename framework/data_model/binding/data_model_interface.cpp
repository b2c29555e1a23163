/*
 * Keeps a typed view's references in step with its model. Loading and `SetModel` both run the
 * subclass's `CacheMembers`, which comes back to `CacheMember` with an id hash for each reference.
 */
#include "framework/data_model/binding/data_model_interface.h"

#include "engine/base/log.h"
#include "engine/base/type_name.h"

namespace framework {

void DataModelInterface::Describe(TypeBuilder<DataModelInterface>& type) {
    type.Field("_model", &DataModelInterface::_model).Shorthand("_model");
    type.AfterLoad(&DataModelInterface::CacheMembers);
}

void DataModelInterface::SetModel(DataModel* model) {
    _model = model;
    CacheMembers();
}

void DataModelInterface::CacheMember(DataModelMemberReference& reference, int idHash) const {
    DataModelMember* member = _model ? MVVMExtensions::TryGetMember(*_model, idHash) : nullptr;
    if (_model && !member) {
        Log::Error("<b>{}</b>: Can't restore reference to member with guid hash {} ({})", "DataModelInterface", idHash,
                   TypeName(typeid(reference)));
    }
    // Set even when nothing was found, so that no reference keeps a member of the previous model.
    reference.SetReference(member);
}

}  // namespace framework

/*
 * Holds what model members share whatever their value: matching of types, copying, and the failure
 * for members without state.
 */
#include "framework/data_model/members/data_model_member.h"

#include "engine/base/type_name.h"
#include "engine/scene/instantiate.h"

namespace framework {

bool MemberType::FitsIn(const MemberType& target) const {
    // A reference to a derived type fits one to its base, but not the reverse. An int doesn't fit
    // a float: the ids differ and neither refers to an object.
    return *id == *target.id || (referred && target.referred && referred->IsA(*target.referred));
}

std::string MemberType::Name() const {
    return referred ? referred->name : TypeName(*id);
}

void DataModelMember::Describe(TypeBuilder<DataModelMember>& type) {
    type.Field("_guid", &DataModelMember::_guid);
}

DataModel* DataModelMember::Model() const {
    return _model.Get();
}

DataModelMember& DataModelMember::Copy() const {
    return Instantiate(*this);
}

void DataModelMember::ThrowHasNoState() const {
    throw NotSupportedFailure("{} has no state that can be saved", ToString());
}

}  // namespace framework

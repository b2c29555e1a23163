/*
 * Makes the slots that a binding pass works through, and keeps a value provider from being pointed
 * at a member that is not a property.
 */
#include "framework/data_model/binding/member_slots.h"

namespace framework {

void DataModel::ValueProviderReference::Set(DataModelMember* member) {
    if (!_inPropertyMode) return;
    // Checked before the change, so a failure leaves the old reference in place.
    if (member && !Cast<DataModelProperty<>>(member)) throw CastFailure("{} is not a property", member->ToString());
    _property.SetReference(member);
}

void DataModel::InvalidReference::Fail() {
    throw Failure("Invalid data model member reference exception");
}

DataModel::Slot MVVMExtensions::GetReference(DataModelMemberReference& reference) {
    return std::make_shared<DataModel::DefualtReference>(reference);
}

DataModel::Slot MVVMExtensions::GetReference(IValueProvider& valueProvider) {
    return std::make_shared<DataModel::ValueProviderReference>(valueProvider);
}

}  // namespace framework

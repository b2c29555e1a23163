/*
 * Tests whether the member behind a reference suits the reference's declared type, and empties the
 * reference if not. The caller passes `Validate` the predicate for its kind of member; the
 * predicates cast to that kind and leave the type comparison to `TypeAssignable`.
 */
#include "framework/data_model/references/fields_validation.h"

#include "engine/base/log.h"
#include "framework/data_model/members/data_model_event.h"
#include "framework/data_model/members/data_model_property.h"

namespace framework::FieldsValidation {

void Validate(DataModelMemberReference& reference, const MemberType& targetType, Validator validator) {
    const DataModelMember* member = reference.Reference();
    // An empty reference passes silently here; it fails only when used.
    if (!member || validator(member, targetType)) return;
    // Logged before the reference is emptied, while the member's type is still at hand.
    Log::Error("DataModelFieldValidator: invalid type reference, actual type was {}, and target type is {}",
               member->Type().name, targetType.Name());
    reference.SetReference(nullptr);
}

bool IsPropertyValid(const Object* object, const MemberType& targetType) {
    // A list's generic type is that of its items, yet it can never be read as one of them.
    return !Cast<IDataModelCollectionProperty<>>(object) &&
           TypeAssignable(Cast<DataModelProperty<>>(object), targetType);
}

bool IsCollectionPropertyValid(const Object* object, const MemberType& targetType) {
    return Cast<IDataModelCollectionProperty<>>(object) &&
           TypeAssignable(Cast<DataModelProperty<>>(object), targetType);
}

bool IsEventValid(const Object* object, const MemberType& targetType) {
    return TypeAssignable(Cast<DataModelEvent<>>(object), targetType);
}

bool TypeAssignable(const DataModelMember* member, const MemberType& type) {
    // The null test also rejects the wrong kind: an event given to `IsPropertyValid` casts to null
    // and ends here as false.
    return member && member->GenericType().FitsIn(type);
}

}  // namespace framework::FieldsValidation

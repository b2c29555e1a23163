#pragma once

#include "framework/data_model/references/data_model_member_reference.h"

// The check that a typed reference makes after each load and each copy.

namespace framework::FieldsValidation {

using Validator = bool (*)(const Object* object, const MemberType& targetType);

/// Logs an error and empties the reference when it has a member that `validator` refuses.
void Validate(DataModelMemberReference& reference, const MemberType& targetType, Validator validator);

bool IsPropertyValid(const Object* object, const MemberType& targetType);
bool IsCollectionPropertyValid(const Object* object, const MemberType& targetType);
bool IsEventValid(const Object* object, const MemberType& targetType);
/// Whether the member exists, and its value, items or payload can be held in `type`.
bool TypeAssignable(const DataModelMember* member, const MemberType& type);

}  // namespace framework::FieldsValidation

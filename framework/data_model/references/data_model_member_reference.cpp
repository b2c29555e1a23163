/*
 * Turns a failed member lookup into an exception that tells an empty reference from one of the
 * wrong type.
 */
#include "framework/data_model/references/data_model_member_reference.h"

#include "engine/base/type_name.h"

namespace framework {

void DataModelMemberReference::ThrowUnusable(const std::type_info& wanted) const {
    // This test comes first because the next line calls through the member pointer.
    if (!HasReference()) throw NullFailure("A {} that points at no member was used", TypeName(typeid(*this)));
    throw CastFailure("{} is not a {}", Reference()->ToString(), TypeName(wanted));
}

}  // namespace framework

/*
 * Fills in a TypeInfo while a type describes itself. The constructor sets its identity, and the
 * other methods add bases, fields and methods. Order matters for attributes: each goes to the
 * field or method added last, which `_lastMember` remembers.
 */
#include "engine/types/describe.h"

#include "engine/base/type_name.h"

namespace engine {

UntypedBuilder::UntypedBuilder(TypeInfo& info, const std::type_info& id) : _info(info) {
    info.id = &id;
    info.name = TypeName(id);
    info.library = TypeLibrary(id);
}

void UntypedBuilder::AddBase(const TypeInfo& base, void* (*upcast)(void*)) {
    _info.bases.push_back({&base, upcast});
    // Zero counts as not set. With bases of order 0 and 5 the type gets 5, and later bases no
    // longer change it.
    if (_info.executionOrder == 0) _info.executionOrder = base.executionOrder;
}

FieldInfo& UntypedBuilder::AddField(std::string_view name, const ValueType& valueType) {
    FieldInfo& field = _info.fields.emplace_back();
    field.name = name;
    field.valueType = &valueType;
    _lastMember = &field;
    return field;
}

MethodInfo& UntypedBuilder::AddMethod(std::string_view name) {
    MethodInfo& method = _info.methods.emplace_back();
    method.name = name;
    _lastMember = &method;
    return method;
}

void UntypedBuilder::AddAttribute(std::any attribute) {
    if (!_lastMember) throw Failure("An attribute of {} follows no field or method", _info.name);
    _lastMember->attributes.push_back(std::move(attribute));
}

void UntypedBuilder::SetShorthandField(std::string_view fieldName) {
    // Holds the TypeInfo by reference, so that must stay in place as long as the shorthand is
    // used. The name is copied, as the view may not last. The field is looked up only on reading,
    // so it may be added after this call, and a wrong name shows only then.
    _info.shorthand = [&type = _info, name = std::string(fieldName)](void* instance, const DataNode& node,
                                                                     ReadContext& context) {
        const BoundField field = type.FindField(instance, name);
        if (!field) throw Failure("The shorthand of {} names no field: {}", type.name, name);
        field.info->valueType->Read(field.value, node, context);
    };
}

}  // namespace engine

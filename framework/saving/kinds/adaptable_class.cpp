#include "framework/saving/kinds/adaptable_class.h"

namespace framework {

void AdaptedValueAttribute::StoreIn(const BoundField& field) const {
    if (field.info->valueType != _type)
        throw CastFailure("The adapted value does not fit the field {}", field.info->name);
    _type->Copy(field.value, _value.get(), CopyMap());
}

void AdaptableClass::Adapt(const TypeInfo& type, void* instance, const TypeInfo& recordType, void* record) {
    const auto targetOf = [&](const AdaptedValueProviderAttribute& provider) {
        const BoundField target = recordType.FindField(record, provider.targetFieldName);
        if (!target) throw NullFailure("{} has no field {}", recordType.name, provider.targetFieldName);
        return target;
    };

    for (const TypeInfo::Base& base : type.bases) Adapt(*base.type, base.upcast(instance), recordType, record);
    for (const FieldInfo& info : type.fields) {
        const BoundField field{&info, info.In(instance)};
        if (const auto* adapted = info.FindAttribute<AdaptedValueAttribute>()) adapted->StoreIn(field);
        if (const auto* provider = info.FindAttribute<AdaptedValueProviderAttribute>())
            AssignField(targetOf(*provider), field);
    }
    for (const MethodInfo& method : type.methods) {
        const auto* provider = method.FindAttribute<AdaptedValueProviderAttribute>();
        if (!provider) continue;
        if (!provider->call) throw Failure("Wrong member type");
        provider->call(instance).StoreIn(targetOf(*provider));
    }
}

}  // namespace framework

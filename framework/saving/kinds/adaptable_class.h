#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/types/describe.h"
#include "framework/framework.h"

namespace framework {

/// On a field: the value that it has when a file does not say otherwise.
class AdaptedValueAttribute {
public:
    template <class T>
    explicit AdaptedValueAttribute(T value) : _type(&ValueTypeOf<T>()), _value(std::make_shared<T>(std::move(value))) {}

    /// A `CastFailure` when the field is of another type.
    void StoreIn(const BoundField& field) const;

private:
    const ValueType* _type;
    std::shared_ptr<const void> _value;
};

/// On a field or a method: its value, or its result, goes into the field named `targetFieldName`.
struct AdaptedValueProviderAttribute {
    explicit AdaptedValueProviderAttribute(std::string target) : targetFieldName(std::move(target)) {}

    /// For a method, which is given again because a call by name has no result.
    template <class T, class Result>
    AdaptedValueProviderAttribute(std::string target, Result (T::*method)() const)
        : targetFieldName(std::move(target)),
          call([method](void* instance) { return AdaptedValueAttribute((static_cast<T*>(instance)->*method)()); }) {}

    std::string targetFieldName;
    std::function<AdaptedValueAttribute(void* instance)> call;
};

/// The base of saved records that gain fields over time. Their `FromSave` starts from `OnDeserializing<T>()` and then
/// takes the members that the file has (see `SaveValue::FindMember`).
class AdaptableClass {
public:
    /// A new record whose described fields have what their attributes give them.
    template <class T>
    static T OnDeserializing() {
        T record;
        Adapt(TypeOf<T>(), &record, TypeOf<T>(), &record);
        return record;
    }

private:
    static void Adapt(const TypeInfo& type, void* instance, const TypeInfo& recordType, void* record);
};

}  // namespace framework

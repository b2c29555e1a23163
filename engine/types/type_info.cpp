/*
 * Looks up types by name or id, and fields and methods by name through a type's bases.
 * Registration only stores a function for each type; the first lookup afterwards calls those
 * functions, which build the descriptions, and files the results in both maps. Lookups on an
 * instance return the address adjusted to the base that declares the member.
 */
#include "engine/types/type_info.h"

#include <algorithm>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/types/data_node.h"

namespace engine {
namespace {

/// Types register before `main` but are described on first use, when everything that they may mention exists.
struct Registry {
    std::vector<const TypeInfo& (*)()> undescribed;
    // `std::less<>` lets `Find` search with a `string_view` without building a string.
    std::map<std::string, const TypeInfo*, std::less<>> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byId;
};

// A local static is built on first call, so registrations in other source files can add to it
// before `main` in whatever order they run.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

const Registry& Described() {
    Registry& registry = TheRegistry();
    while (!registry.undescribed.empty()) {
        const TypeInfo& type = registry.undescribed.back()();
        registry.undescribed.pop_back();
        registry.byId.emplace(*type.id, &type);
        // `emplace` keeps an existing entry. Registering one type twice yields the same address
        // and passes; two different types under one name throw.
        if (registry.byName.emplace(type.name, &type).first->second != &type) {
            throw Failure("Two types are registered under the name {}", type.name);
        }
    }
    return registry;
}

}  // namespace

bool TypeInfo::IsA(const TypeInfo& other) const {
    // Comparing addresses is enough, because `TypeOf` keeps a single `TypeInfo` for each type.
    if (this == &other) return true;
    return std::ranges::any_of(bases, [&](const Base& base) { return base.type->IsA(other); });
}

void* TypeInfo::Upcast(void* instance, const TypeInfo& target) const {
    if (this == &target) return instance;
    for (const Base& base : bases) {
        // Each step applies one base's conversion, so the address stays right under multiple
        // inheritance. Null means that `target` is not among the bases.
        if (void* found = base.type->Upcast(base.upcast(instance), target)) return found;
    }
    return nullptr;
}

BoundField TypeInfo::FindField(void* instance, std::string_view fieldName) const {
    for (const FieldInfo& field : fields) {
        // Own fields are searched before those of the bases, so a field hides a base's field of
        // the same name. With a null instance the result still tells that the field exists, but
        // has no address.
        if (field.name == fieldName) return {&field, instance ? field.In(instance) : nullptr};
    }
    for (const Base& base : bases) {
        if (const BoundField found = base.type->FindField(base.upcast(instance), fieldName)) return found;
    }
    return {};
}

BoundMethod TypeInfo::FindMethod(void* instance, std::string_view methodName) const {
    for (const MethodInfo& method : methods) {
        if (method.name == methodName) return {&method, instance};
    }
    for (const Base& base : bases) {
        // The method is bound to the upcast address, because its `invoke` casts the pointer
        // straight to the type that described it.
        if (const BoundMethod found = base.type->FindMethod(base.upcast(instance), methodName)) return found;
    }
    return {};
}

std::vector<std::string> TypeInfo::FieldNames() const {
    std::vector<std::string> names;
    ForEachField(nullptr, [&](const BoundField& field) { names.push_back(field.info->name); });
    return names;
}

std::vector<std::string> TypeInfo::MethodNames() const {
    std::vector<std::string> names;
    // Names from the bases come first, and a name described in both a type and its base is listed
    // twice.
    for (const Base& base : bases) std::ranges::move(base.type->MethodNames(), std::back_inserter(names));
    for (const MethodInfo& method : methods) names.push_back(method.name);
    return names;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    const auto& byName = Described().byName;
    const auto found = byName.find(name);
    return found != byName.end() ? found->second : nullptr;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& id) {
    // Only registered types are found here; a type described through `TypeOf` alone is not
    // entered.
    const auto& byId = Described().byId;
    const auto found = byId.find(id);
    return found != byId.end() ? found->second : nullptr;
}

const TypeInfo& TypeRegistry::RequireCreatable(std::string_view name, const TypeInfo& base, const DataNode& place) {
    // `create` is unset for a type without a default constructor, which includes abstract ones.
    const auto fits = [&](const TypeInfo& type) { return type.create && type.IsA(base); };
    // A known type that does not fit is reported like an unknown name, with the fitting types as
    // the valid choices.
    if (const TypeInfo* type = Find(name); type && fits(*type)) return *type;

    std::vector<std::string> valid;
    for (const auto& [typeName, type] : Described().byName) {
        if (fits(*type)) valid.push_back(typeName);
    }
    place.FailUnknown("type of " + base.name, name, valid);
}

void TypeRegistry::Add(const TypeInfo& (*describe)()) {
    TheRegistry().undescribed.push_back(describe);
}

}  // namespace engine

#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

struct DataNode;
class ReadContext;
class ValueType;

/// A field or a method of a described type.
struct MemberInfo {
    std::string name;
    std::vector<std::any> attributes;

    /// The attached attribute of type `A`, or null.
    template <class A>
    const A* FindAttribute() const {
        for (const std::any& attribute : attributes) {
            if (const A* found = std::any_cast<A>(&attribute)) return found;
        }
        return nullptr;
    }
};

struct FieldInfo : MemberInfo {
    const ValueType* valueType = nullptr;

    /// The field inside an instance of the type that declares it.
    void* In(void* instance) const { return access(*this, instance); }

    void* (*access)(const FieldInfo&, void*) = nullptr;
    unsigned char memberPointer[sizeof(void*)] = {};
};

/// A method of no or one parameter. A parameter that is an object is passed as a `Ref`.
struct MethodInfo : MemberInfo {
    bool isStatic = false;
    /// All three are null for a method without a parameter.
    const std::type_info* parameter = nullptr;
    const ValueType* parameterType = nullptr;
    std::shared_ptr<void> (*makeArgument)() = nullptr;
    /// Takes an instance of the declaring type (null for a static method) and the argument (null when there is none).
    std::function<void(void* instance, const void* argument)> invoke;
};

/// A field of one instance.
struct BoundField {
    const FieldInfo* info = nullptr;
    void* value = nullptr;

    explicit operator bool() const { return info != nullptr; }
};

/// A method of one instance.
struct BoundMethod {
    const MethodInfo* info = nullptr;
    void* instance = nullptr;

    explicit operator bool() const { return info != nullptr; }
    /// `argument` points to a value of the parameter's type.
    void Invoke(const void* argument = nullptr) const { info->invoke(instance, argument); }
};

/// What a type has said about itself in its `Describe`. There is one per type, for the life of the process.
/// An `instance` below is the address of a value of exactly this type; it may be null where only the `info` is wanted.
struct TypeInfo {
    struct Base {
        const TypeInfo* type;
        void* (*upcast)(void*);
    };

    /// Without namespaces; nested types are joined by a plus sign.
    std::string name;
    /// The layer that defines the type.
    std::string library;
    const std::type_info* id = nullptr;
    std::vector<Base> bases;
    /// Its own, without those of its bases, in the order described.
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    /// Makes a default instance with `new`; null for an abstract type.
    void* (*create)() = nullptr;
    std::function<void(void*, const DataNode&, ReadContext&)> shorthand;
    std::function<void(void*)> afterLoad;
    int executionOrder = 0;
    /// For a component: one bit for each `Hook` that it overrides.
    uint32_t hooks = 0;
    /// The memory of `Cast`: where each type asked for so far lies inside an object of this one.
    mutable std::vector<int32_t> castOffsets;

    /// True for the type itself and for its described bases and interfaces.
    bool IsA(const TypeInfo& other) const;
    /// `instance` as its base `target`, or null when that is no base.
    void* Upcast(void* instance, const TypeInfo& target) const;

    /// These look through the bases too.
    BoundField FindField(void* instance, std::string_view fieldName) const;
    BoundMethod FindMethod(void* instance, std::string_view methodName) const;
    std::vector<std::string> FieldNames() const;
    std::vector<std::string> MethodNames() const;

    /// Calls `action(BoundField)` for every field, those of the bases first.
    template <class Action>
    void ForEachField(void* instance, const Action& action) const {
        for (const Base& base : bases) base.type->ForEachField(base.upcast(instance), action);
        for (const FieldInfo& field : fields) action(BoundField{&field, instance ? field.In(instance) : nullptr});
    }
};

/// The types that `RegisterTypes` has made known by name.
class TypeRegistry {
public:
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& id);
    /// The type that a content file names, which must be a `base` that can be created; otherwise a failure at `place`.
    static const TypeInfo& RequireCreatable(std::string_view name, const TypeInfo& base, const DataNode& place);

    static void Add(const TypeInfo& (*describe)());
};

}  // namespace engine

#pragma once

#include <cstring>
#include <type_traits>

#include "engine/types/value_types.h"

namespace engine {

/// The part of `TypeBuilder` that does not depend on the type.
class UntypedBuilder {
protected:
    UntypedBuilder(TypeInfo& info, const std::type_info& id);

    void AddBase(const TypeInfo& base, void* (*upcast)(void*));
    FieldInfo& AddField(std::string_view name, const ValueType& valueType);
    MethodInfo& AddMethod(std::string_view name);
    void AddAttribute(std::any attribute);
    void SetShorthandField(std::string_view fieldName);

    TypeInfo& _info;

private:
    MemberInfo* _lastMember = nullptr;
};

/// What a component, asset or stored record is given to describe itself with:
///
///     void Saw::Describe(TypeBuilder<Saw>& type) {
///         type.Base<Hazard>().ExecutionOrder(-100);
///         type.Field("_speed", &Saw::_speed);
///         type.Method("Stop", &Saw::Stop);
///     }
///
/// A type with nothing to add needs no `Describe`: it is then what its nearest described base is.
template <class T>
class TypeBuilder : UntypedBuilder {
public:
    /// Replaces the name made from the C++ name; for instances of templates.
    TypeBuilder& Name(const std::string& name) {
        _info.name = name;
        return *this;
    }

    /// A base whose fields, methods and execution order the type has too. `Component` and `Asset` go without saying.
    /// Queries and references find interfaces unaided: list one only so that `TypeInfo::IsA` knows of it.
    template <class B>
    TypeBuilder& Base() {
        AddBase(TypeOf<B>(), [](void* instance) -> void* { return static_cast<B*>(static_cast<T*>(instance)); });
        return *this;
    }

    /// Components of a lower order get each hook first; the default is 0. State it after `Base`.
    TypeBuilder& ExecutionOrder(int order) {
        _info.executionOrder = order;
        return *this;
    }

    /// A stored field: a plain value, an enum, a `Ref`, a described record, a `std::unique_ptr` to a polymorphic
    /// record, or a `std::vector`, `std::map` or `std::optional` of those.
    template <class F, class Owner>
    TypeBuilder& Field(std::string_view name, F Owner::*member) {
        FieldInfo& field = AddField(name, ValueTypeOf<F>());
        static_assert(sizeof(member) == sizeof(field.memberPointer));
        std::memcpy(field.memberPointer, &member, sizeof(member));
        field.access = [](const FieldInfo& info, void* instance) -> void* {
            F Owner::*stored;
            std::memcpy(&stored, info.memberPointer, sizeof(stored));
            return &(static_cast<T*>(instance)->*stored);
        };
        return *this;
    }

    /// A stored field that lies inside a plain member: `InnerField<&Camera::_lens, &Lens::nearClip>("nearClip")`.
    template <auto Outer, auto Inner>
    TypeBuilder& InnerField(std::string_view name) {
        using F = std::remove_reference_t<decltype(std::declval<T&>().*Outer.*Inner)>;
        AddField(name, ValueTypeOf<F>()).access = [](const FieldInfo&, void* instance) -> void* {
            return &(static_cast<T*>(instance)->*Outer.*Inner);
        };
        return *this;
    }

    /// A method that call lists and animation events may call by name. It takes nothing, or one storable value or
    /// object.
    template <class R, class Owner, class... P>
    TypeBuilder& Method(std::string_view name, R (Owner::*method)(P...)) {
        return AddCallable<P...>(name, method);
    }
    template <class R, class Owner, class... P>
    TypeBuilder& Method(std::string_view name, R (Owner::*method)(P...) const) {
        return AddCallable<P...>(name, method);
    }
    /// The same through a function, to choose among overloads: `+[](Menu& menu) { menu.Open(); }`.
    template <class... P>
    TypeBuilder& Method(std::string_view name, void (*function)(T&, P...)) {
        return AddCallable<P...>(name, function);
    }

    TypeBuilder& StaticMethod(std::string_view name, void (*function)()) {
        MethodInfo& method = AddMethod(name);
        method.isStatic = true;
        method.invoke = [function](void*, const void*) { function(); };
        return *this;
    }

    /// Attaches a value to the field or method described last; see `MemberInfo::FindAttribute`.
    template <class A>
    TypeBuilder& Attribute(A attribute) {
        AddAttribute(std::move(attribute));
        return *this;
    }

    /// Lets content write the record as the bare value of one field. A shorthand applies to whatever is not a map
    /// that names the record's fields.
    TypeBuilder& Shorthand(std::string_view fieldName) {
        SetShorthandField(fieldName);
        return *this;
    }
    TypeBuilder& Shorthand(void (*read)(T&, const DataNode&, ReadContext&)) {
        _info.shorthand = [read](void* instance, const DataNode& node, ReadContext& context) {
            read(*static_cast<T*>(instance), node, context);
        };
        return *this;
    }

    /// Runs after each load and each copy, once all fields are filled and all references resolved, before any hook.
    /// It also runs on templates. A failure during a load is reported with the file and line.
    template <class Function, class Owner>
    TypeBuilder& AfterLoad(Function Owner::*method) {
        _info.afterLoad = [method](void* instance) { (static_cast<T*>(instance)->*method)(); };
        return *this;
    }

private:
    friend const TypeInfo& TypeOf<T>();

    explicit TypeBuilder(TypeInfo& info) : UntypedBuilder(info, typeid(T)) {
        if constexpr (std::is_default_constructible_v<T>) _info.create = []() -> void* { return new T(); };
        if constexpr (requires { T::template OverriddenHooks<T>(); }) _info.hooks = T::template OverriddenHooks<T>();
        if constexpr (requires { &T::Describe; }) RunDescribe(&T::Describe);
        if constexpr (requires { typename T::ImpliedBase; }) AddImpliedBase<typename T::ImpliedBase>();
    }

    template <class Described>
    void RunDescribe(void (*describe)(TypeBuilder<Described>&)) {
        if constexpr (std::is_same_v<Described, T>) {
            describe(*this);
        } else {
            Base<Described>();
        }
    }

    template <class B>
    void AddImpliedBase() {
        if constexpr (!std::is_same_v<B, T>) {
            if (!_info.IsA(TypeOf<B>())) Base<B>();
        }
    }

    template <class... P, class Function>
    TypeBuilder& AddCallable(std::string_view name, Function function) {
        static_assert(sizeof...(P) <= 1, "A method called by name takes at most one parameter");
        MethodInfo& method = AddMethod(name);
        (Parameter<P>::DescribeIn(method), ...);
        method.invoke = [function](void* instance, [[maybe_unused]] const void* argument) {
            std::invoke(function, *static_cast<T*>(instance), Parameter<P>::From(argument)...);
        };
        return *this;
    }

    template <class P>
    struct Parameter {
        using Bare = std::remove_cv_t<std::remove_pointer_t<std::remove_reference_t<P>>>;
        static constexpr bool kIsObject = std::is_base_of_v<Object, Bare>;
        using Value = std::conditional_t<std::is_same_v<Bare, std::string_view>, std::string, Bare>;
        using Stored = std::conditional_t<kIsObject, Ref<Bare>, Value>;

        static void DescribeIn(MethodInfo& method) {
            method.parameter = &typeid(Stored);
            method.parameterType = &ValueTypeOf<Stored>();
            method.makeArgument = []() -> std::shared_ptr<void> { return std::make_shared<Stored>(); };
        }

        static decltype(auto) From(const void* argument) {
            const Stored& stored = *static_cast<const Stored*>(argument);
            if constexpr (!kIsObject) {
                return stored;
            } else if constexpr (std::is_pointer_v<P>) {
                return stored.Get();
            } else {
                return *stored;
            }
        }
    };
};

/// The description of `T`, made on first use.
template <class T>
const TypeInfo& TypeOf() {
    static TypeInfo info;
    [[maybe_unused]] static const TypeBuilder<T> built(info);
    return info;
}

/// Makes types known by name, so that content can ask for them. One line in their source file does it:
///
///     const RegisterTypes<Saw, SawBlade> kTypes;
template <class... Types>
struct RegisterTypes {
    RegisterTypes() { (TypeRegistry::Add(&TypeOf<Types>), ...); }
};

/// A copy of a record's stored fields; what it holds by `std::unique_ptr` is copied too.
template <class T>
void CopyStored(T& to, const T& from) {
    ValueTypeOf<T>().Copy(&to, &from, CopyMap());
}

}  // namespace engine

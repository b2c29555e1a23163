#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/types/object.h"
#include "framework/framework.h"

namespace framework {

/// A member's value as it is saved. Only members of these types can be.
using MemberState = std::variant<bool, int32_t, int64_t, float, double, std::string, std::vector<bool>,
                                 std::vector<int32_t>, std::vector<std::string>>;

template <class T>
concept SaveableState = requires(MemberState state) {
    MemberState(std::in_place_type<T>);
};

/// A `Ref` to a scene object, a component or an asset.
template <class T>
concept ObjectReference = requires(T reference) {
    { *reference.Get() } -> std::convertible_to<const Object&>;
    requires std::same_as<T, Ref<std::remove_pointer_t<decltype(reference.Get())>>>;
};

/// Implemented by an object that has a text of its own to be shown as.
class IDynamicTextStringSelector {
public:
    virtual ~IDynamicTextStringSelector() = default;
    virtual std::string GetTextApplicatorString() const = 0;
};

/// The text form: "12", "0.5", "True", a text itself, the items of a list joined by commas.
std::string StateToText(const MemberState& state);
/// The same for a boxed value. An object gives its name and type unless it is an `IDynamicTextStringSelector`, and
/// none gives an empty text.
std::string BoxedToText(const std::any& boxed);

[[noreturn]] void ThrowWrongValueType(const std::type_info& actual, const std::type_info& wanted);

/// A value of any type, for code that does not know which. Every object is boxed as a `Ref<Object>`.
template <class T>
std::any Box(const T& value) {
    if constexpr (ObjectReference<T>) {
        return Ref<Object>(value);
    } else {
        return value;
    }
}

/// The boxed value, which must be exactly a `T` or an object that is one: numbers are not converted. Anything else is
/// a `CastFailure`, and an empty box is none for a reference and a `NullFailure` otherwise.
template <class T>
T Unbox(const std::any& boxed) {
    if (const T* exact = std::any_cast<T>(&boxed)) return *exact;
    if constexpr (ObjectReference<T>) {
        const auto* object = std::any_cast<Ref<Object>>(&boxed);
        if (!boxed.has_value() || (object && !*object)) return {};
        if (object) {
            if (auto* target = Cast<std::remove_pointer_t<decltype(T().Get())>>(object->Get())) return target;
        }
    }
    ThrowWrongValueType(boxed.type(), typeid(T));
}

}  // namespace framework

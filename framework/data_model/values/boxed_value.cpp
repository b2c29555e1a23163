/*
 * Turns saved states and boxed values into text, and reports failed unboxing. A `MemberState`
 * knows its alternative, so a visit finds the `TextOf` overload directly. A `std::any` does not,
 * so a fixed list of types is tried in order, with the type's name as the fallback.
 */
#include "framework/data_model/values/boxed_value.h"

#include <optional>

#include "engine/base/failure.h"
#include "engine/base/text/number_format.h"
#include "engine/base/type_name.h"

namespace framework {
namespace {

template <class T>
std::string TextOf(const T& value) {
    // `bool` must be tested first: it also counts as `std::integral` and would come out as "1" or
    // "0".
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::integral<T>) {
        return std::to_string(value);
    } else if constexpr (std::floating_point<T>) {
        return FormatNumber(value);
    } else {
        return std::string(value);
    }
}

template <class T>
std::string TextOf(const std::vector<T>& list) {
    std::string text;
    // `T` is spelled out because an element of `std::vector<bool>` is a proxy object, which has to
    // convert to `bool`. {true, false} gives "True, False".
    for (size_t i = 0; i < list.size(); ++i) text += (i > 0 ? ", " : "") + TextOf<T>(list[i]);
    return text;
}

std::string TextOf(const Ref<Object>& object) {
    if (const auto* selector = Cast<IDynamicTextStringSelector>(object.Get())) {
        return selector->GetTextApplicatorString();
    }
    return object ? object->ToString() : "";
}

template <class First, class... Rest>
std::optional<std::string> TextOfAny(const std::any& boxed) {
    // The pointer form of `any_cast` returns null on a mismatch instead of throwing. It matches
    // exact types only, so an `int16_t` is not found as an `int32_t`.
    if (const First* value = std::any_cast<First>(&boxed)) return TextOf(*value);
    if constexpr (sizeof...(Rest) > 0) return TextOfAny<Rest...>(boxed);
    return std::nullopt;
}

}  // namespace

std::string StateToText(const MemberState& state) {
    return std::visit([](const auto& value) { return TextOf(value); }, state);
}

std::string BoxedToText(const std::any& boxed) {
    if (!boxed.has_value()) return {};
    auto text =
        TextOfAny<int32_t, float, std::string, bool, int64_t, double, uint32_t, uint64_t, const char*, std::string_view,
                  Ref<Object>, std::vector<bool>, std::vector<int32_t>, std::vector<std::string>>(boxed);
    return text ? std::move(*text) : TypeName(boxed.type());
}

void ThrowWrongValueType(const std::type_info& actual, const std::type_info& wanted) {
    // An empty `std::any` reports its type as `void`.
    if (actual == typeid(void)) throw NullFailure("A value of type {} cannot be empty", TypeName(wanted));
    throw CastFailure("A value of type {} is not a {}", TypeName(actual), TypeName(wanted));
}

}  // namespace framework

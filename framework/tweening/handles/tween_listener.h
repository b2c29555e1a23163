#pragma once

#include <type_traits>

#include "framework/tweening/i_tween.h"

namespace framework {

/// A free function or a lambda that captures nothing, and so needs no receiver to live by.
template <class Function>
concept Captureless = std::is_empty_v<Function> || std::is_pointer_v<Function>;

/// Calls `function(leading..., x)`, where x is whichever it takes of: nothing; the tween; its eased progress; its eased
/// and its raw progress.
template <class T, class Function, class... Leading>
void InvokeTweenListener(T& tween, const Function& function, Leading... leading) {
    if constexpr (std::is_invocable_v<const Function&, Leading...>) {
        std::invoke(function, leading...);
    } else if constexpr (std::is_invocable_v<const Function&, Leading..., T&>) {
        std::invoke(function, leading..., tween);
    } else if constexpr (std::is_invocable_v<const Function&, Leading..., float>) {
        std::invoke(function, leading..., tween.Progress());
    } else {
        std::invoke(function, leading..., tween.Progress(), tween.RawProgress());
    }
}

/// A method of `receiver`, or a lambda that lives by it, as a callback for the events of a `T`.
template <class T, class Receiver, class Function>
Callback<ITween&> MakeTweenListener(Receiver* receiver, Function function) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
        return {receiver, [receiver, function](ITween& tween) {
                    InvokeTweenListener(static_cast<T&>(tween), function, receiver);
                }};
    } else {
        return {receiver, [function = std::move(function)](ITween& tween) {
                    InvokeTweenListener(static_cast<T&>(tween), function);
                }};
    }
}

}  // namespace framework

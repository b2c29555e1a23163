#pragma once

#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/base/ref.h"

namespace engine {

/// A function together with the receiver that it lives by. Once the receiver is destroyed, calling does nothing.
/// Two callbacks are equal when they have the same receiver and the same method, free function or lambda expression.
template <class... Args>
class Callback {
public:
    Callback() = default;

    /// A free or static function, which has no receiver and never expires.
    Callback(void (*function)(Args...)) {
        if (function) Store(function);
    }

    /// A method of `receiver`, or a lambda that may capture it. A method, or a lambda that captures no more than three
    /// pointers, is held without allocating.
    template <class Receiver, class Function>
    Callback(Receiver* receiver, Function function) : _receiver(IdentityOf(*receiver)) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            StoreMethod(receiver, function);
        } else {
            Store(std::move(function));
        }
    }

    /// True while there is a function and its receiver, if any, is alive.
    explicit operator bool() const { return _invoke && (_receiver == Identity{} || _receiver.IsAlive()); }
    Identity ReceiverId() const { return _receiver; }

    void operator()(Args... args) const {
        if (*this) _invoke(*this, std::forward<Args>(args)...);
    }

    bool operator==(const Callback& other) const {
        return _receiver == other._receiver && _invoke == other._invoke &&
               std::memcmp(_inline, other._inline, _comparedBytes) == 0;
    }

private:
    static constexpr size_t kInlineBytes = 3 * sizeof(void*);

    // The receiver and the method are kept as their bytes, so sizes of pointers are meant.
    // NOLINTBEGIN(bugprone-sizeof-expression)
    template <class Receiver, class Class, class Method>
    void StoreMethod(Receiver* receiver, Method Class::*method) {
        // Kept as the class that declares the method, so that it compares equal whichever type the receiver is given
        // as.
        const Class* target = receiver;
        static_assert(sizeof(target) + sizeof(method) <= kInlineBytes);
        std::memcpy(_inline, &target, sizeof(target));
        std::memcpy(_inline + sizeof(target), &method, sizeof(method));
        _comparedBytes = sizeof(target) + sizeof(method);
        _invoke = &InvokeMethod<Class, Method>;
    }

    template <class Class, class Method>
    static void InvokeMethod(const Callback& self, Args... args) {
        Class* receiver;
        Method Class::*method;
        std::memcpy(&receiver, self._inline, sizeof(receiver));
        std::memcpy(&method, self._inline + sizeof(receiver), sizeof(method));
        (receiver->*method)(std::forward<Args>(args)...);
    }
    // NOLINTEND(bugprone-sizeof-expression)

    template <class Function>
    void Store(Function function) {
        // NOLINTNEXTLINE(misc-redundant-expression): constant in some instantiations, which is the point.
        if constexpr (sizeof(Function) <= kInlineBytes && alignof(Function) <= alignof(void*) &&
                      std::is_trivially_copyable_v<Function>) {
            new (_inline) Function(function);
            if constexpr (std::is_pointer_v<Function>) _comparedBytes = sizeof(Function);
            _invoke = [](const Callback& self, Args... args) {
                (*std::launder(reinterpret_cast<const Function*>(self._inline)))(std::forward<Args>(args)...);
            };
        } else {
            _large = std::make_shared<Function>(std::move(function));
            _invoke = [](const Callback& self, Args... args) {
                (*static_cast<const Function*>(self._large.get()))(std::forward<Args>(args)...);
            };
        }
    }

    Identity _receiver;
    void (*_invoke)(const Callback&, Args...) = nullptr;
    alignas(void*) unsigned char _inline[kInlineBytes] = {};
    unsigned char _comparedBytes = 0;
    std::shared_ptr<const void> _large;
};

}  // namespace engine

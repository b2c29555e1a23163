#pragma once

#include <memory>
#include <vector>

#include "engine/base/callback_list.h"
#include "engine/types/describe.h"

namespace engine {

/// One call by name, written in content as `TARGET.Method` or `{TARGET.Method: argument}`.
class StoredCall {
public:
    /// Does nothing once the target is gone. A method with a parameter and no stored argument is given `payload`,
    /// which must then be of the parameter's type.
    void Invoke(const std::type_info* payloadType, const void* payload) const;

private:
    friend struct StoredValue<StoredCall>;

    Ref<Object> _target;
    const MethodInfo* _method = nullptr;
    std::shared_ptr<void> _argument;
};

template <>
struct StoredValue<StoredCall> : TypedValue<StoredCall, StoredValue<StoredCall>> {
    static void ReadTyped(StoredCall& call, const DataNode& node, ReadContext& context);
    static void CopyTyped(StoredCall& to, const StoredCall& from, const CopyMap& copies);
};

/// A notification that content can wire up: a stored list of calls, made in order before the callbacks that code has
/// subscribed. In content: `_onClick: [../shop:Menu.Open, {./hint.SetActive: false}]`.
template <class... Args>
class CallList : public CallbackList<Args...> {
public:
    void Raise(Args... args) const {
        for (const StoredCall& call : _calls) Invoke(call, args...);
        CallbackList<Args...>::Raise(args...);
    }

    bool IsEmpty() const { return _calls.empty() && CallbackList<Args...>::IsEmpty(); }

    static void Describe(TypeBuilder<CallList>& type) { type.Field("_calls", &CallList::_calls).Shorthand("_calls"); }

private:
    static void Invoke(const StoredCall& call) { call.Invoke(nullptr, nullptr); }

    template <class First, class... Rest>
    static void Invoke(const StoredCall& call, First& first, Rest&...) {
        if constexpr (std::is_base_of_v<Object, First>) {
            const Ref<First> object = first;
            call.Invoke(&typeid(object), &object);
        } else {
            call.Invoke(&typeid(First), &first);
        }
    }

    std::vector<StoredCall> _calls;
};

}  // namespace engine

/*
 * Reads, copies and makes the calls that content stores by name. ReadTyped resolves the target and
 * finds the method, reading an argument if one is written; Invoke later looks the method up again
 * on the target and runs it.
 */
#include "engine/types/call_list.h"

namespace engine {

void StoredCall::Invoke(const std::type_info* payloadType, const void* payload) const {
    if (!_target) return;
    const BoundMethod method = _target->FindMethod(_method->name);
    // A stored argument wins over the payload: {./hint.SetActive: false} passes false whatever was
    // raised. A method without a parameter gets null, and the payload is ignored.
    if (_argument || !_method->parameter) return method.Invoke(_argument.get());
    // The types must be identical, as the payload is an untyped pointer and nothing converts it:
    // an int does not serve a double parameter.
    if (!payloadType || *payloadType != *_method->parameter) {
        throw CastFailure("The call of {} on {} needs an argument", _method->name, _target->ToString());
    }
    method.Invoke(payload);
}

void StoredValue<StoredCall>::ReadTyped(StoredCall& call, const DataNode& node, ReadContext& context) {
    const DataNode* argument = node.IsMap() && node.items.size() == 1 ? &node.items.front() : nullptr;
    const std::string_view text = argument ? argument->key : node.text;
    // The last dot counts, since a target may contain dots itself: "./hint.SetActive" splits into
    // "./hint" and "SetActive". A text such as ".Open" names no target and fails.
    const size_t dot = text.rfind('.');
    if (dot == std::string_view::npos || dot == 0) node.Fail("expected TARGET.Method or {TARGET.Method: argument}");

    Object& target = context.ResolveReference(node.ScalarHere(text.substr(0, dot)), kWanted<Object>);
    const std::string_view name = text.substr(dot + 1);
    // Drops whatever the call held before, so an old argument cannot survive when the new text has
    // none.
    call = {};
    call._target = target;
    call._method = target.FindMethod(name).info;
    if (!call._method) node.FailUnknown("method of " + target.Type().name, name, target.Type().MethodNames());
    if (!argument) return;

    if (!call._method->parameter) node.Fail(fmt::format("{} takes no argument", name));
    call._argument = call._method->makeArgument();
    call._method->parameterType->Read(call._argument.get(), *argument, context);
}

void StoredValue<StoredCall>::CopyTyped(StoredCall& to, const StoredCall& from, const CopyMap& copies) {
    StoredValue<Ref<Object>>::CopyTyped(to._target, from._target, copies);
    to._method = from._method;
    // The copy gets an argument object of its own; copying the pointer would make both calls share
    // one.
    to._argument = from._argument ? from._method->makeArgument() : nullptr;
    if (from._argument) from._method->parameterType->Copy(to._argument.get(), from._argument.get(), copies);
}

}  // namespace engine

/*
 * Gathers the slots that a binding pass re-points. The walk through the type description goes into
 * the bases first, so inherited slots come ahead of a type's own, and the slots that a view lists
 * itself are appended last.
 */
#include "framework/data_model/binding/binding_util.h"

namespace framework::BindingUtil {
namespace {

void CollectMarked(const TypeInfo& type, Object& target, MemberSlots& slots) {
    const auto collect = [&](const MemberInfo& member) {
        if (const auto* attribute = member.FindAttribute<BindMemberAttribute>()) attribute->Collect(target, slots);
    };
    for (const TypeInfo::Base& base : type.bases) CollectMarked(*base.type, target, slots);
    std::ranges::for_each(type.fields, collect);
    std::ranges::for_each(type.methods, collect);
}

}  // namespace

MemberSlots GetReflectionsReferences(Object& target) {
    MemberSlots slots;
    CollectMarked(target.Type(), target, slots);
    return slots;
}

MemberSlots GetAllReferences(IDataModelBindable& bindable) {
    MemberSlots slots;
    // A bindable that asks for this must also be an `Object`; otherwise the reference cast throws
    // `std::bad_cast`.
    if (bindable.UseReflectionsBinding()) slots = GetReflectionsReferences(dynamic_cast<Object&>(bindable));
    std::ranges::move(bindable.GetUsedMembers(), std::back_inserter(slots));
    return slots;
}

}  // namespace framework::BindingUtil

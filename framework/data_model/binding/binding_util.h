#pragma once

#include <functional>
#include <ranges>

#include "framework/data_model/binding/data_model_bindable.h"

namespace framework {
namespace BindingUtil {

template <class T>
concept IsValidType = std::derived_from<T, DataModelMemberReference> || std::derived_from<T, IValueProvider>;

/// The slot for a reference or a value provider, and an invalid one for anything else.
template <class T>
DataModel::Slot GetReference([[maybe_unused]] T& object) {
    if constexpr (IsValidType<T>) {
        return MVVMExtensions::GetReference(object);
    } else {
        return std::make_shared<DataModel::InvalidReference>();
    }
}

/// The slots of whatever carries a `BindMemberAttribute` in the description of the target and of its bases.
MemberSlots GetReflectionsReferences(Object& target);
/// Those, if the view asks for them, and then the ones that it lists itself.
MemberSlots GetAllReferences(IDataModelBindable& bindable);

}  // namespace BindingUtil

/// Marks a reference, a value provider or a list of either for binding, given as a field or as a getter:
///
///     type.Field("_keys", &KeysView::_keys).Attribute(BindMemberAttribute(&KeysView::_keys));
class BindMemberAttribute {
public:
    template <class Member, class Owner>
    explicit BindMemberAttribute(Member Owner::*member)
        : _collect([member](Object& target, MemberSlots& slots) {
              Append(std::invoke(member, *Cast<Owner>(&target)), slots);
          }) {}

    void Collect(Object& target, MemberSlots& slots) const { _collect(target, slots); }

private:
    template <class T>
    static void Append([[maybe_unused]] T& value, [[maybe_unused]] MemberSlots& slots) {
        if constexpr (BindingUtil::IsValidType<T>) {
            slots.push_back(BindingUtil::GetReference(value));
        } else if constexpr (requires { requires BindingUtil::IsValidType<std::ranges::range_value_t<T>>; }) {
            for (auto& item : value) Append(item, slots);
        }
    }

    std::function<void(Object&, MemberSlots&)> _collect;
};

}  // namespace framework

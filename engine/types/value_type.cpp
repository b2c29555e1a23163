/*
 * Keeps the pairs of a deep copy in a vector sorted by slot, so that a lookup is a binary search,
 * and assigns one bound field to another through their value types. Lookups rely on the pairs
 * having been sealed.
 */
#include "engine/types/value_type.h"

#include <algorithm>

namespace engine {

void CopyMap::Add(const Object& original, Object& copy) {
    _pairs.push_back({original.Id(), &copy});
}

void CopyMap::Seal() {
    std::ranges::sort(_pairs, {}, [](const Pair& pair) { return pair.original.slot; });
}

Object* CopyMap::Find(Identity original) const {
    const auto found =
        std::ranges::lower_bound(_pairs, original.slot, {}, [](const Pair& pair) { return pair.original.slot; });
    // The search matches the slot alone, so the whole identity is compared before the copy is
    // handed out.
    return found != _pairs.end() && found->original == original ? found->copy : nullptr;
}

void AssignField(const BoundField& to, const BoundField& from) {
    const ValueType& toType = *to.info->valueType;
    const ValueType& fromType = *from.info->valueType;
    // There is one value type object per C++ type, so equal addresses mean equal types. The empty
    // map leaves references at their present targets.
    if (&toType == &fromType) return toType.Copy(to.value, from.value, CopyMap());
    if (fromType.IsReference() && toType.SetTarget(to.value, fromType.Target(from.value))) return;
    throw CastFailure("The value of field {} does not fit field {}", from.info->name, to.info->name);
}

}  // namespace engine

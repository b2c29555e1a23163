/*
 * Resolves what the value type templates look up at run time: an override's key to a list index,
 * and a C++ type to its description.
 */
#include "engine/types/value_types.h"

#include "engine/base/type_name.h"

namespace engine {

size_t ReadListIndex(const DataNode& entry, size_t size) {
    if (entry.key.empty() || entry.key.find_first_not_of("0123456789") != std::string::npos) {
        entry.Fail(fmt::format("expected a list, but found the key '{}'", entry.key));
    }
    // In a list of three items the key "2" gives 2, while "3" fails.
    const size_t index = ReadAs<uint32_t>(entry.ScalarHere(entry.key));
    if (index >= size) entry.Fail(fmt::format("there is no item {} in a list of {}", index, size));
    return index;
}

const TypeInfo& ExactTypeOf(const std::type_info& id, const TypeInfo& base) {
    // The base itself is accepted without a look into the registry.
    if (id == *base.id) return base;
    const TypeInfo* type = TypeRegistry::Find(id);
    if (!type || !type->IsA(base)) throw Failure("{} is not registered as a kind of {}", TypeName(id), base.name);
    return *type;
}

}  // namespace engine

/*
 * Stores a type as two texts and resolves them to a `TypeInfo` on demand. `Set` and loading mark
 * the cached pointer stale, and `Get` looks it up again on its next call.
 */
#include "framework/core/values/serializable_type.h"

#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace framework {
namespace {

const RegisterTypes<Object, Component, Asset> kBaseTypes;

}  // namespace

void SerializableType::Describe(TypeBuilder<SerializableType>& type) {
    type.Field("_type", &SerializableType::_type);
    type.Field("_library", &SerializableType::_library);
    // Loading writes the texts directly, past `Set`, so the cached pointer has to be dropped here.
    type.AfterLoad(&SerializableType::MarkDirty);
    type.Shorthand([](SerializableType& stored, const DataNode& node, ReadContext&) {
        const TypeInfo* named = TypeRegistry::Find(node.AsText());
        // The short form fails at once on an unknown name, while the form with two fields loads
        // and then gives null from `Get`.
        if (!named) node.Fail(fmt::format("there is no type '{}'", node.text));
        stored.Set(*named);
    });
}

SerializableType SerializableType::OfComponent() {
    return SerializableType(TypeOf<Component>());
}

SerializableType SerializableType::OfAsset() {
    return SerializableType(TypeOf<Asset>());
}

SerializableType SerializableType::OfObject() {
    return SerializableType(TypeOf<Object>());
}

SerializableType& SerializableType::Set(const TypeInfo& type) {
    _type = type.name;
    _library = type.library;
    MarkDirty();
    return *this;
}

const TypeInfo* SerializableType::Get() const {
    // The flag is cleared before the lookup, so a failed lookup is remembered as null until
    // `MarkDirty` runs again.
    if (std::exchange(_isDirty, false)) {
        const TypeInfo* named = TypeRegistry::Find(_type);
        // A type of the same name from another library does not count as a match.
        _cachedType = named && named->library == _library ? named : nullptr;
    }
    return _cachedType;
}

}  // namespace framework

#pragma once

#include <string>

#include "engine/types/describe.h"
#include "framework/framework.h"

namespace framework {

/// A registered type, stored by its name and its library. In content the bare name is enough.
class SerializableType {
public:
    SerializableType() = default;
    explicit SerializableType(const TypeInfo& type) { Set(type); }

    static void Describe(TypeBuilder<SerializableType>& type);

    static SerializableType OfComponent();
    static SerializableType OfAsset();
    static SerializableType OfObject();

    SerializableType& Set(const TypeInfo& type);
    /// Null when the texts name no type.
    const TypeInfo* Get() const;
    operator const TypeInfo*() const { return Get(); }

    const std::string& TypeString() const { return _type; }
    const std::string& LibraryString() const { return _library; }
    std::string ToString() const { return "SerializableType asm " + _library + " t " + _type; }

private:
    void MarkDirty() { _isDirty = true; }

    std::string _type;
    std::string _library;
    mutable const TypeInfo* _cachedType = nullptr;
    mutable bool _isDirty = true;
};

}  // namespace framework

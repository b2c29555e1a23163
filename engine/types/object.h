#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include "engine/base/ref.h"
#include "engine/types/type_info.h"

namespace engine {

template <class T>
class TypeBuilder;

/// The base of scene objects, components and assets. The engine owns them all: keep a `Ref`, and end one with
/// `Destroy`.
class Object : public Trackable {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// The description of the object's exact type. Not available in constructors.
    const TypeInfo& Type() const { return *_type; }
    /// The address that the `instance` parameters of `Type()` take.
    void* Instance() const { return const_cast<void*>(dynamic_cast<const void*>(this)); }

    virtual const std::string& Name() const = 0;
    /// "name (Type)", as messages write an object.
    std::string ToString() const;

    /// The described method of that name; false when there is none.
    BoundMethod FindMethod(std::string_view name) { return Type().FindMethod(Instance(), name); }

private:
    friend class ObjectStore;
    template <class T>
    friend T* Cast(Object* object);

    const TypeInfo* _type = nullptr;
    size_t _storeIndex = 0;
};

/// Gives each type that is cast to its own index into `TypeInfo::castOffsets`.
size_t NextCastIndex();
template <class T>
inline const size_t kCastIndex = NextCastIndex();

/// The object as a class or interface `T`, or null when it is none or no `T`.
/// It asks the language once for each pair of types, and is a table look-up from then on.
template <class T>
T* Cast(Object* object) {
    if constexpr (std::is_convertible_v<Object*, T*>) {
        return object;
    } else {
        constexpr int32_t kUnknown = std::numeric_limits<int32_t>::min();
        constexpr int32_t kUnrelated = kUnknown + 1;
        if (!object || !object->_type) return dynamic_cast<T*>(object);

        std::vector<int32_t>& offsets = object->_type->castOffsets;
        if (kCastIndex<T> >= offsets.size()) offsets.resize(kCastIndex<T> + 1, kUnknown);
        int32_t& offset = offsets[kCastIndex<T>];
        char* address = reinterpret_cast<char*>(object);
        if (offset == kUnknown) {
            const auto* cast = reinterpret_cast<const char*>(dynamic_cast<T*>(object));
            offset = cast ? static_cast<int32_t>(cast - address) : kUnrelated;
        }
        return offset != kUnrelated ? reinterpret_cast<T*>(address + offset) : nullptr;
    }
}

template <class T>
const T* Cast(const Object* object) {
    return Cast<T>(const_cast<Object*>(object));
}

}  // namespace engine

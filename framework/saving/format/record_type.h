#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/framework.h"

namespace framework {

class RecordType;

/// The primitives that saves hold, by their codes in the file format.
enum class Primitive : uint8_t { Bool = 1, Double = 6, Int32 = 8, Int64 = 9, Float = 11 };

/// The declared type of a record's member or of an array's items.
struct SlotType {
    enum class Kind { Primitive, Text, Object, Record, PrimitiveArray, TextArray };

    static SlotType Of(Primitive primitive) { return {Kind::Primitive, primitive}; }
    static SlotType Of(const RecordType& record) { return {Kind::Record, {}, &record}; }
    static SlotType Text() { return {Kind::Text}; }
    /// Anything at all.
    static SlotType Object() { return {Kind::Object}; }

    bool operator==(const SlotType&) const = default;

    Kind kind = Kind::Object;
    /// For `Primitive` and `PrimitiveArray`.
    Primitive primitive{};
    const RecordType* record = nullptr;
};

/// A class that save files may hold. Defining one as a constant at namespace scope declares it; a file that names any
/// other class is unreadable.
class RecordType {
public:
    /// A value record is written in place inside arrays and typed members; any other by reference.
    enum class Semantics { Reference, Value };

    struct Member {
        std::string name;
        SlotType type;
    };

    /// `library` is a short name such as "GameScripts", or empty for the format's system library.
    RecordType(std::string name, std::string_view library, Semantics semantics, std::vector<Member> members);
    RecordType(const RecordType&) = delete;
    RecordType& operator=(const RecordType&) = delete;

    /// The declared type of that full name and library display name, or null.
    static const RecordType* Find(std::string_view library, std::string_view name);
    /// A library's name as files write it, with its version, culture and key token.
    static std::string DisplayName(std::string_view library);
    /// The full name of a generic class over one type argument of the given library.
    static std::string GenericName(std::string_view generic, std::string_view argument, std::string_view library);

    const std::string name;
    /// The display name; empty for the system library.
    const std::string library;
    const Semantics semantics;
    const std::vector<Member> members;
};

/// Decides which declared type a class name in a file stands for, as when a class has been renamed.
class TypeBinder {
public:
    virtual ~TypeBinder() = default;
    /// Null to look the name up as it stands.
    virtual const RecordType* BindToType(std::string_view library, std::string_view name) const = 0;
};

}  // namespace framework

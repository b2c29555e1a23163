#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/failure.h"
#include "framework/saving/format/record_type.h"

namespace framework {

/// One value of a save file's object graph: null, a primitive, a text, a record or an array. Records and arrays never
/// change once made, so copies share them. Asking a value for what it is not is a `CastFailure`.
class SaveValue {
public:
    struct Record {
        const RecordType* type;
        /// In the order of the type's members; none for a member that the file left out.
        std::vector<std::optional<SaveValue>> members;
    };

    struct Array {
        SlotType itemType;
        std::vector<SaveValue> items;
    };

    using Content = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string,
                                 std::shared_ptr<const Record>, std::shared_ptr<const Array>>;

    SaveValue() = default;
    template <class T>
    requires std::is_constructible_v<Content, T> SaveValue(T value) : _content(std::move(value)) {}

    /// The members are given in the type's order.
    static SaveValue MakeRecord(const RecordType& type, std::vector<std::optional<SaveValue>> members);
    static SaveValue MakeArray(SlotType itemType, std::vector<SaveValue> items);

    const Content& Get() const { return _content; }
    bool IsNull() const { return std::holds_alternative<std::monostate>(_content); }
    /// Null when the value is no record, or no array.
    const Record* FindRecord() const;
    const Array* FindArray() const;
    /// Set when the value is a primitive.
    std::optional<Primitive> PrimitiveKind() const;
    bool Fits(const SlotType& slot) const;

    /// A primitive or a text.
    template <class T>
    const T& As() const {
        if (const T* value = std::get_if<T>(&_content)) return *value;
        ThrowUnexpected(SaveValue(T()).TypeText());
    }
    /// A text, with null as the empty one.
    std::string AsTextOrEmpty() const { return IsNull() ? "" : As<std::string>(); }
    std::span<const SaveValue> AsArrayOf(const SlotType& itemType) const;
    /// A member of a record of `type`. `FindMember` gives null for one that the file left out.
    const SaveValue& Member(const RecordType& type, std::string_view name) const;
    const SaveValue* FindMember(const RecordType& type, std::string_view name) const;

    /// What the value is, for messages.
    std::string TypeText() const;

private:
    [[noreturn]] void ThrowUnexpected(std::string_view expected) const;

    Content _content;
};

}  // namespace framework

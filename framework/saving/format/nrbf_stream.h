#pragma once

#include <map>
#include <optional>
#include <vector>

#include "framework/saving/format/nrbf_bytes.h"

namespace framework::nrbf {

/// How deep records may nest, in the bytes or through references. Real saves stay below ten.
inline constexpr int kMaxDepth = 64;

/// A member or an item as the file has it: a value in place, or the id of an object.
struct Slot {
    SaveValue value;
    std::optional<int32_t> objectId;
};

/// The members of a class as one file lists them.
struct ClassLayout {
    struct Member {
        /// Its place among the declared type's members; none when that has no member of its name.
        std::optional<size_t> declaredIndex;
        /// Set when the file holds the member as bare bytes.
        std::optional<Primitive> primitive;
    };

    const RecordType* type = nullptr;
    std::vector<Member> members;
};

/// A text, a record (it has a layout) or an array (it has an item type), with its references not yet followed.
struct StreamObject {
    std::string_view text;
    const ClassLayout* layout = nullptr;
    std::optional<SlotType> itemType;
    std::vector<Slot> slots;
};

/// The first half of reading: the records of a file, as objects by id. It points into the bytes that it was given.
class Stream {
public:
    Stream(std::string_view bytes, const TypeBinder* binder);

    int32_t RootId() const { return _rootId; }
    const StreamObject& Find(int32_t id) const;

private:
    /// A type as the file declares it.
    struct FileType {
        TypeCode code;
        Primitive primitive{};
        std::string_view className;
        std::string_view library;
    };

    void ReadHeader();
    /// The next tag, after any library records.
    Tag ReadTag();
    std::string_view ReadLibraryId();
    FileType ReadTypeDetails(TypeCode code);
    const RecordType& Bind(std::string_view library, std::string_view name) const;

    int32_t ReadObject(Tag tag, int depth);
    const ClassLayout& ReadLayout(int32_t id, Tag tag);
    const ClassLayout& ReadCitedLayout();
    void ReadMembers(StreamObject& object, const ClassLayout& layout, int depth);
    void ReadArray(StreamObject& object, Tag tag, int depth);
    SlotType ReadItemType();
    Slot ReadSlot(Tag tag, int depth);
    void CountSlots(size_t count);

    ByteReader _in;
    const TypeBinder* _binder;
    int32_t _rootId = 0;
    size_t _slotCount = 0;
    std::map<int32_t, std::string_view> _libraries;
    std::map<int32_t, ClassLayout> _layouts;
    std::map<int32_t, StreamObject> _objects;
};

}  // namespace framework::nrbf

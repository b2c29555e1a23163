/*
 * Splits the bytes of a save into objects by id, in one pass that the constructor runs to the end.
 * `ReadObject` picks the reader for each record; members and items that are not bare primitives go
 * through `ReadSlot`, which calls it again for a record that stands in place. References stay bare
 * ids, because they may point forward, and `Find` resolves them once everything is read.
 * `CountSlots` and the depth check bound what a file can ask for.
 */
#include "framework/saving/format/nrbf_stream.h"

#include <algorithm>

namespace framework::nrbf {
namespace {

/// Members, items and objects in one file. A null run costs five bytes however long it is, so the file's size alone
/// would bound nothing.
constexpr size_t kMaxSlots = 1 << 19;
constexpr size_t kMaxMembers = 256;

/// Names in a damaged file may be anything, and end up in the log.
std::string Printable(std::string_view name) {
    std::string text(name.substr(0, 200));
    std::ranges::replace_if(
        text, [](char c) { return c < ' ' || c > '~'; }, '?');
    return text;
}

}  // namespace

Stream::Stream(std::string_view bytes, const TypeBinder* binder) : _in(bytes), _binder(binder) {
    ReadHeader();
    for (Tag tag = ReadTag(); tag != Tag::End; tag = ReadTag()) ReadObject(tag, 0);
}

const StreamObject& Stream::Find(int32_t id) const {
    const auto found = _objects.find(id);
    if (found == _objects.end()) throw SaveFormatFailure("Object {} is referred to but missing", id);
    return found->second;
}

void Stream::ReadHeader() {
    if (_in.Read<Tag>() != Tag::Header) throw SaveFormatFailure("The file does not begin with a header");
    _rootId = _in.Read<int32_t>();
    _in.Read<int32_t>();  // The id of remoting headers, which saves do not have.
    const auto major = _in.Read<int32_t>();
    const auto minor = _in.Read<int32_t>();
    if (major != 1 || minor != 0) throw SaveFormatFailure("The format's version is {}.{}, not 1.0", major, minor);
}

void Stream::CountSlots(size_t count) {
    // `_slotCount` never exceeds the limit of 524,288, so the subtraction cannot wrap. With
    // 524,000 counted, 288 more pass and 289 do not.
    if (count > kMaxSlots - _slotCount) throw SaveFormatFailure("The file holds more values than a save may");
    _slotCount += count;
}

Tag Stream::ReadTag() {
    Tag tag = _in.Read<Tag>();
    // Libraries may come before any tagged record, even between two members, so they are taken in
    // wherever a tag is expected.
    for (; tag == Tag::Library; tag = _in.Read<Tag>()) {
        CountSlots(1);
        const auto id = _in.Read<int32_t>();
        _libraries[id] = _in.ReadText();
    }
    return tag;
}

std::string_view Stream::ReadLibraryId() {
    const auto found = _libraries.find(_in.Read<int32_t>());
    if (found == _libraries.end()) throw SaveFormatFailure("A class names a library that the file has not declared");
    return found->second;
}

Stream::FileType Stream::ReadTypeDetails(TypeCode code) {
    if (code > TypeCode::PrimitiveArray) throw SaveFormatFailure("There is no type code {}", static_cast<int>(code));
    FileType type{code};
    if (code == TypeCode::Primitive || code == TypeCode::PrimitiveArray) type.primitive = _in.Read<Primitive>();
    if (code == TypeCode::SystemClass || code == TypeCode::Class) type.className = _in.ReadText();
    if (code == TypeCode::Class) type.library = ReadLibraryId();
    return type;
}

const RecordType& Stream::Bind(std::string_view library, std::string_view name) const {
    // The binder has the first say; where it returns null, the declared types are searched. A name
    // that neither knows fails the read.
    const RecordType* type = _binder ? _binder->BindToType(library, name) : nullptr;
    if (!type) type = RecordType::Find(library, name);
    if (!type) throw SaveFormatFailure("No save holds the class '{}' of '{}'", Printable(name), Printable(library));
    return *type;
}

int32_t Stream::ReadObject(Tag tag, int depth) {
    if (depth > kMaxDepth) throw SaveFormatFailure("Records are nested too deeply");
    CountSlots(1);
    const auto id = _in.Read<int32_t>();
    // The id is claimed before the content is read, so an object nested inside this one cannot
    // reuse it.
    const auto [entry, isNew] = _objects.try_emplace(id);
    if (!isNew) throw SaveFormatFailure("Two objects have the id {}", id);

    // Nested objects add to `_objects` while this reference is in use, which a `std::map` allows:
    // its entries do not move.
    StreamObject& object = entry->second;
    switch (tag) {
        case Tag::Text: object.text = _in.ReadText(); break;
        case Tag::SystemClass:
        case Tag::Class: ReadMembers(object, ReadLayout(id, tag), depth); break;
        case Tag::ClassWithId: ReadMembers(object, ReadCitedLayout(), depth); break;
        case Tag::Array:
        case Tag::PrimitiveArray:
        case Tag::TextArray: ReadArray(object, tag, depth); break;
        default: throw SaveFormatFailure("A record of kind {} cannot stand here", static_cast<int>(tag));
    }
    return id;
}

const ClassLayout& Stream::ReadLayout(int32_t id, Tag tag) {
    const std::string_view className = _in.ReadText();
    const size_t count = _in.ReadCount();
    if (count > kMaxMembers) throw SaveFormatFailure("A class has too many members");

    std::vector<std::string_view> names(count);
    std::vector<TypeCode> codes(count);
    ClassLayout layout{.members = std::vector<ClassLayout::Member>(count)};
    for (std::string_view& name : names) name = _in.ReadText();
    for (TypeCode& code : codes) code = _in.Read<TypeCode>();
    for (size_t i = 0; i < count; ++i) {
        // The details are read for each member even when nothing of them is kept, since those of
        // the next member follow directly.
        const FileType type = ReadTypeDetails(codes[i]);
        if (type.code == TypeCode::Primitive) layout.members[i].primitive = type.primitive;
    }

    // The library id of the class comes after everything about its members, so binding has to wait
    // until here.
    layout.type = &Bind(tag == Tag::Class ? ReadLibraryId() : "", className);
    const std::vector<RecordType::Member>& declared = layout.type->members;
    for (size_t i = 0; i < count; ++i) {
        const auto found = std::ranges::find(declared, names[i], &RecordType::Member::name);
        // If the file lists b, a and the type declares a, b, c, the indices are 1 and 0. A member
        // that the type lacks keeps no index, but its value is still read, to get past its bytes.
        if (found != declared.end()) layout.members[i].declaredIndex = found - declared.begin();
    }
    // `StreamObject::layout` points at this entry. Object ids are unique, so it is written once
    // and such pointers stay good.
    return _layouts[id] = std::move(layout);
}

const ClassLayout& Stream::ReadCitedLayout() {
    const auto found = _layouts.find(_in.Read<int32_t>());
    if (found == _layouts.end()) throw SaveFormatFailure("A record cites a class that the file has not described");
    return found->second;
}

void Stream::ReadMembers(StreamObject& object, const ClassLayout& layout, int depth) {
    CountSlots(layout.members.size());
    object.layout = &layout;
    for (const ClassLayout::Member& member : layout.members) {
        // A primitive member has no tag in front; trying to read one would swallow part of the
        // value.
        object.slots.push_back(member.primitive ? Slot{_in.ReadPrimitive(*member.primitive)}
                                                : ReadSlot(ReadTag(), depth));
    }
}

SlotType Stream::ReadItemType() {
    const FileType type = ReadTypeDetails(_in.Read<TypeCode>());
    switch (type.code) {
        case TypeCode::Primitive: return SlotType::Of(type.primitive);
        case TypeCode::Text: return SlotType::Text();
        case TypeCode::SystemClass:
        case TypeCode::Class: return SlotType::Of(Bind(type.library, type.className));
        default: throw SaveFormatFailure("Saves hold no arrays of type code {}", static_cast<int>(type.code));
    }
}

void Stream::ReadArray(StreamObject& object, Tag tag, int depth) {
    if (tag == Tag::Array && (_in.Read<uint8_t>() != 0 || _in.Read<int32_t>() != 1)) {
        throw SaveFormatFailure("Saves hold only plain arrays of one dimension");
    }
    const size_t length = _in.ReadCount();
    // The claimed length is charged before any item is read, so a huge claim fails here and not in
    // the loop.
    CountSlots(length);
    const SlotType itemType = tag == Tag::Array       ? ReadItemType()
                              : tag == Tag::TextArray ? SlotType::Text()
                                                      : SlotType::Of(_in.Read<Primitive>());
    object.itemType = itemType;

    // The items are not reserved ahead: only those that are really there take memory.
    std::vector<Slot>& items = object.slots;
    while (items.size() < length) {
        if (itemType.kind == SlotType::Kind::Primitive) {
            items.push_back({_in.ReadPrimitive(itemType.primitive)});
        } else if (const Tag itemTag = ReadTag(); itemTag == Tag::ShortNullRun || itemTag == Tag::LongNullRun) {
            const size_t nulls = itemTag == Tag::ShortNullRun ? _in.Read<uint8_t>() : _in.ReadCount();
            // With 7 of 10 items read, a run of 3 fits and one of 4 fails.
            if (nulls > length - items.size()) throw SaveFormatFailure("A run of nulls is longer than its array");
            items.resize(items.size() + nulls);
        } else {
            items.push_back(ReadSlot(itemTag, depth));
        }
    }
}

Slot Stream::ReadSlot(Tag tag, int depth) {
    switch (tag) {
        case Tag::Null: return {};
        case Tag::BoxedPrimitive: return {_in.ReadPrimitive(_in.Read<Primitive>())};
        case Tag::Reference: return {.objectId = _in.Read<int32_t>()};
        // The object is filed under its own id and the slot keeps that id, just as for a
        // reference, so later steps need not tell the two apart.
        default: return {.objectId = ReadObject(tag, depth + 1)};
    }
}

}  // namespace framework::nrbf

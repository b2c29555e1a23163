/*
 * Turns a tree of values into the bytes of one save. `Write` puts the root in `_scheduled` and
 * works through that queue, while `WriteSlot` adds to it the arrays and records that it does not
 * write in place, leaving just a reference. A library must be declared before the record that
 * cites it, so `WriteRecord` and `WriteArray` see to that ahead of their own tag. The queue holds
 * pointers into the root, which must stay alive and unchanged until the end.
 */
#include <algorithm>
#include <deque>
#include <map>

#include "framework/saving/format/nrbf_bytes.h"

namespace framework {
namespace {

using nrbf::Tag;
using nrbf::TypeCode;

/// The record type that a value is, or is an array of.
const RecordType* RecordTypeOf(const SaveValue& value) {
    if (value.FindRecord()) return value.FindRecord()->type;
    return value.FindArray() ? value.FindArray()->itemType.record : nullptr;
}

/// Writes the root, and then breadth first whatever it refers to. Objects and libraries draw their ids from one
/// counter.
class GraphWriter {
public:
    std::string Write(const SaveValue& root) {
        if (!root.FindRecord() && !root.FindArray())
            throw ArgumentFailure("A save's root must be a record or an array");
        _out.Write(Tag::Header);
        // The root's id, which is 1 as nothing has drawn one before, then the id of the remoting
        // headers and the version 1.0, in the order that `ReadHeader` expects.
        for (const int32_t field : {Schedule(root), -1, 1, 0}) _out.Write(field);
        for (; !_scheduled.empty(); _scheduled.pop_front()) {
            const auto [id, value] = _scheduled.front();
            value->FindRecord() ? WriteRecord(id, *value->FindRecord()) : WriteArray(id, *value->FindArray());
        }
        _out.Write(Tag::End);
        return std::move(_out.bytes);
    }

private:
    // There is a fresh id each time, with no lookup: a value that is scheduled twice is written
    // twice.
    int32_t Schedule(const SaveValue& value) { return _scheduled.emplace_back(_nextId++, &value).first; }

    void DeclareLibraryOf(const RecordType* type) {
        // `emplace` does nothing for a library that is already declared, and then no id is spent.
        if (!type || type->library.empty() || !_libraryIds.emplace(type->library, _nextId).second) return;
        _out.Write(Tag::Library);
        _out.Write(_nextId++);
        _out.WriteText(type->library);
    }

    static TypeCode CodeOf(const SlotType& slot) {
        switch (slot.kind) {
            case SlotType::Kind::Primitive: return TypeCode::Primitive;
            case SlotType::Kind::Text: return TypeCode::Text;
            case SlotType::Kind::Record: return slot.record->library.empty() ? TypeCode::SystemClass : TypeCode::Class;
            case SlotType::Kind::PrimitiveArray: return TypeCode::PrimitiveArray;
            case SlotType::Kind::TextArray: return TypeCode::TextArray;
            case SlotType::Kind::Object: break;
        }
        return TypeCode::Object;
    }

    void WriteTypeDetails(const SlotType& slot) {
        const TypeCode code = CodeOf(slot);
        if (code == TypeCode::Primitive || code == TypeCode::PrimitiveArray) _out.Write(slot.primitive);
        if (slot.record) _out.WriteText(slot.record->name);
        if (code == TypeCode::Class) _out.Write(_libraryIds.at(slot.record->library));
    }

    /// A class's first instance describes it; later ones cite that instance.
    void WriteClass(int32_t id, const RecordType& type) {
        // For a known type `emplace` changes nothing and returns the entry with the first
        // instance's id, which is then all that follows this record's own id.
        const auto [first, isFirst] = _firstInstances.emplace(&type, id);
        _out.Write(!isFirst ? Tag::ClassWithId : type.library.empty() ? Tag::SystemClass : Tag::Class);
        _out.Write(id);
        if (!isFirst) return _out.Write(first->second);

        _out.WriteText(type.name);
        _out.Write(static_cast<int32_t>(type.members.size()));
        for (const RecordType::Member& member : type.members) _out.WriteText(member.name);
        // Names, codes and details go out in separate passes because `ReadLayout` takes them in
        // that order; merging the loops would garble the file.
        for (const RecordType::Member& member : type.members) _out.Write(CodeOf(member.type));
        for (const RecordType::Member& member : type.members) WriteTypeDetails(member.type);
        if (!type.library.empty()) _out.Write(_libraryIds.at(type.library));
    }

    void WriteRecord(int32_t id, const SaveValue::Record& record) {
        const RecordType& type = *record.type;
        DeclareLibraryOf(&type);
        for (size_t i = 0; i < type.members.size(); ++i) {
            if (!record.members[i]) throw ArgumentFailure("{} lacks its member {}", type.name, type.members[i].name);
            // This has to happen before `WriteClass`, which looks up these ids with `at` and would
            // throw for a library that is not declared.
            DeclareLibraryOf(type.members[i].type.record);
            DeclareLibraryOf(RecordTypeOf(*record.members[i]));
        }
        WriteClass(id, type);
        for (size_t i = 0; i < type.members.size(); ++i) WriteSlot(type.members[i].type, *record.members[i]);
    }

    void WriteArray(int32_t id, const SaveValue::Array& array) {
        const TypeCode code = CodeOf(array.itemType);
        const Tag tag = code == TypeCode::Primitive ? Tag::PrimitiveArray
                        : code == TypeCode::Text    ? Tag::TextArray
                                                    : Tag::Array;
        DeclareLibraryOf(array.itemType.record);
        _out.Write(tag);
        _out.Write(id);
        if (tag == Tag::Array) {
            _out.Write(uint8_t{0});  // A plain array,
            _out.Write(int32_t{1});  // of one dimension.
        }
        _out.Write(static_cast<int32_t>(array.items.size()));
        // The other two tags imply the code, so only a plain array states it.
        if (tag == Tag::Array) _out.Write(code);
        WriteTypeDetails(array.itemType);
        for (auto item = array.items.begin(); item != array.items.end();) {
            // For null, null, null, x the distance is 3, so one run goes out and x is next. A lone
            // null gives 1 and is written as an ordinary slot; so is x itself, with 0.
            const auto nulls = std::find_if(item, array.items.end(), [](const SaveValue& v) { return !v.IsNull(); });
            if (nulls - item >= 2) {
                WriteNullRun(nulls - item);
                item = nulls;
            } else {
                WriteSlot(array.itemType, *item++);
            }
        }
    }

    /// Two or more nulls in a row, as one record.
    void WriteNullRun(ptrdiff_t count) {
        // The short form has one byte for its count: 255 nulls take two bytes in all, 256 take
        // five.
        if (count <= 255) {
            _out.Write(Tag::ShortNullRun);
            _out.Write(static_cast<uint8_t>(count));
        } else {
            _out.Write(Tag::LongNullRun);
            _out.Write(static_cast<int32_t>(count));
        }
    }

    void WriteSlot(const SlotType& slot, const SaveValue& value) {
        if (value.IsNull()) {
            _out.Write(Tag::Null);
        } else if (const std::optional<Primitive> primitive = value.PrimitiveKind()) {
            // The declared type of a primitive slot already fixes the kind, so bare bytes suffice;
            // in any other slot the kind has to go in front.
            if (slot.kind != SlotType::Kind::Primitive) {
                _out.Write(Tag::BoxedPrimitive);
                _out.Write(*primitive);
            }
            _out.WritePrimitive(value);
        } else if (const auto* text = std::get_if<std::string>(&value.Get())) {
            WriteText(*text);
        } else if (slot.record && slot.record->semantics == RecordType::Semantics::Value) {
            // The slot's type, not the value's, decides that a record is written in place. Its id
            // is negative: if `_nextId` is 7, the record gets -7 and 8 is next.
            WriteRecord(-_nextId++, *value.FindRecord());
        } else {
            _out.Write(Tag::Reference);
            _out.Write(Schedule(value));
        }
    }

    /// A text that recurs refers to its first occurrence.
    void WriteText(const std::string& text) {
        // An id is drawn even for a known text: with 5 next, a first "a" gets 5, and a second
        // spends 6 but refers to 5. The gap does no harm, since ids need only be unique.
        const auto [entry, isNew] = _textIds.try_emplace(text, _nextId++);
        _out.Write(isNew ? Tag::Text : Tag::Reference);
        _out.Write(entry->second);
        if (isNew) _out.WriteText(text);
    }

    nrbf::ByteWriter _out;
    int32_t _nextId = 1;
    std::deque<std::pair<int32_t, const SaveValue*>> _scheduled;
    std::map<std::string, int32_t> _libraryIds;
    std::map<std::string, int32_t> _textIds;
    /// Never walked.
    std::map<const RecordType*, int32_t> _firstInstances;
};

}  // namespace

std::string WriteNrbf(const SaveValue& root) {
    return GraphWriter().Write(root);
}

}  // namespace framework

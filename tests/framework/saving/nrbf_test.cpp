/*
 * Tests reading and writing of the binary save format, with sample files, files put together by
 * hand, and damaged ones. Samples must decode to their JSON and be written back byte for byte.
 * HandMade chains records into small files that show one feature or one fault, and it leaves the
 * order and ids to the caller. Whatever the bytes are, reading may end in a value or in a Failure,
 * and in nothing else.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/base/random.h"
#include "framework/saving/format/save_lists.h"
#include "framework/saving/kinds/adaptable_save.h"
#include "tests/framework/saving/record_writer.h"
#include "tests/framework/saving/samples.h"

namespace framework {
namespace {

using Json = nlohmann::json;
using nrbf::Tag;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Each name stands for a pair of files, the save and the JSON that it should decode to.
const std::string kSamples[] = {"data_model",    "empty",   "equipped",         "equipped_empty_slot",
                                "item_registry", "package", "static_container", "unlocking"};

/// In the form of the samples' own JSON files.
Json ToJson(const SaveValue& value) {
    const auto listed = [](const std::string& type, std::span<const SaveValue> items) {
        Json json{{"$type", type}, {"$items", Json::array()}};
        for (const SaveValue& item : items) json["$items"].push_back(ToJson(item));
        return json;
    };
    // Asked before the array and record checks, so a value that is a list as well as a record is
    // shown by its items and not by its members.
    if (SaveList::ItemTypeOf(value)) return listed(value.TypeText(), SaveList::Items(value));
    if (const auto* array = value.FindArray()) return listed(array->itemType.record->name + "[]", array->items);
    if (const auto* record = value.FindRecord()) {
        Json json{{"$type", record->type->name}};
        for (const auto& member : record->type->members)
            json[member.name] = ToJson(value.Member(*record->type, member.name));
        return json;
    }
    const auto plain = [&]<class T>(const T& content) -> Json {
        // Numbers, truth values and texts become an object with one entry, from type to content,
        // so that equal numbers of different types don't compare equal. Anything else gives null.
        if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) return {{value.TypeText(), content}};
        return nullptr;
    };
    return std::visit(plain, value.Get());
}

/// Files of entries that all have the same key, which is one shared text.
struct HandMade : RecordWriter {
    HandMade() {
        Put(Tag::Header, 1, -1, 1, 0);
        // Id 2 is the library that the entries and their arrays name as their own, so it has to
        // come before them.
        Put(Tag::Library, 2, RecordType::DisplayName("vellumark.Saving.Runtime"));
    }

    HandMade& EntryArray(int id, int length) {
        // The length isn't checked against the entries that follow; the caller has to put as many,
        // or mean the fault.
        Put(Tag::Array, id, uint8_t{0}, 1, length, uint8_t{4}, kEntry, 2);
        return *this;
    }

    /// An entry up to its value.
    HandMade& Entry() {
        // The first call brings nextId to -1 and writes the class in full, with the text "k" under
        // id 3. The second gets -2 and refers back to class -1 and text 3. Negative ids keep clear
        // of those that tests choose, but 3 is taken.
        if (--nextId < -1)
            Put(Tag::ClassWithId, nextId, -1, Tag::Reference, 3);
        else
            Put(Tag::Class, -1, kEntry, 2, "key", "value", uint8_t{1}, uint8_t{2}, 2, Tag::Text, 3, "k");
        return *this;
    }

    template <class... Values>
    HandMade& Put(const Values&... values) {
        RecordWriter::Put(values...);
        return *this;
    }

private:
    static constexpr const char* kEntry = "vellumark.Saving.Runtime.AdaptableSave+Entry";

    int nextId = 0;
};

TEST(Nrbf, EverySampleDecodesToItsJsonAndIsWrittenBackAsItCame) {
    for (const std::string& name : kSamples) {
        SCOPED_TRACE(name);
        const std::string bytes = ReadSample(name + ".save");
        const Json expected = Json::parse(ReadSample(name + ".json"));
        const SaveValue value = ReadNrbf(bytes);
        EXPECT_EQ(ToJson(value), expected);
        // Equal values aren't enough here: ids, order and shared objects must come out as they
        // were.
        EXPECT_EQ(WriteNrbf(value), bytes);
    }
}

TEST(Nrbf, SharedObjectsLongNullRunsAndLongTextsAreRead) {
    // Lengths are stored with seven bits to a byte, so 20000, being above 16383, takes three
    // bytes.
    const std::string longText(20'000, 'x');
    HandMade file;
    // Both entries point to object 4 before it appears in the file.
    file.EntryArray(1, 2).Entry().Put(Tag::Reference, 4).Entry().Put(Tag::Reference, 4);
    // One text, 998 nulls and a reference back to that text fill the 1000 places.
    file.Put(Tag::TextArray, 4, 1000, Tag::Text, 5, longText, Tag::LongNullRun, 998, Tag::Reference, 5);

    const SaveValue root = file.Read();
    const SaveValue& second = root.FindArray()->items.at(1);
    const auto texts = second.FindRecord()->members[1]->AsArrayOf(SlotType::Text());
    ASSERT_EQ(texts.size(), 1000u);
    EXPECT_EQ(texts.back().As<std::string>(), longText);
    // The file is readable, but both entries have the key "k", which a set of entries refuses.
    EXPECT_THROW(SaveEntries::FromSave(root), ArgumentFailure);
}

TEST(Nrbf, HostileFilesAreRefusedBeforeTheyCostAnything) {
    const auto refused = [](const char* reason) { return ThrowsMessage<SaveFormatFailure>(HasSubstr(reason)); };
    EXPECT_THAT([] { HandMade().Put(Tag::SystemClass, 1, "System.Diagnostics.Process", 0).Read(); },
                refused("No save holds"));
    // A few bytes claim over two billion values; the claim must be refused before room is made for
    // them.
    EXPECT_THAT([] { HandMade().Put(Tag::TextArray, 1, INT32_MAX, Tag::LongNullRun, INT32_MAX).Read(); },
                refused("more values"));
    EXPECT_THAT([] { HandMade().Put(Tag::TextArray, 1, 2, Tag::LongNullRun, 3).Read(); },
                refused("longer than its array"));
    // The -1 gives four bytes of 0xFF, and with the 7 they read as a text length of 2147483647,
    // with no text behind it.
    EXPECT_THAT([] { HandMade().Put(Tag::Text, 1, -1, uint8_t{7}).Read(); }, refused("ends too soon"));
    // The entry's value is the array that holds the entry.
    EXPECT_THAT([] { HandMade().EntryArray(1, 1).Entry().Put(Tag::Reference, 1).Read(); }, refused("circle"));

    HandMade nested;
    nested.EntryArray(1, 1);
    // Each entry is the value of the one before. Reading must give up at a set depth, not when the
    // stack runs out.
    for (int depth = 0; depth < 10'000; ++depth) nested.Entry();
    EXPECT_THAT([&] { nested.Read(); }, refused("nested too deeply"));

    // Each array refers ten times to the next: 10^20 entries from a few kilobytes.
    HandMade doubling;
    doubling.EntryArray(1, 1).Entry().Put(Tag::Reference, 10);
    for (int id = 10; id < 30; ++id) {
        doubling.EntryArray(id, 10);
        for (int i = 0; i < 10; ++i) doubling.Entry().Put(Tag::Reference, id + 1);
    }
    // The empty array closes the chain, so that no reference is left open and the size is the one
    // thing to refuse.
    EXPECT_THAT([&] { doubling.EntryArray(30, 0).Read(); }, refused("more data"));
}

/// What loading does with a file. It may fail, but only with a `Failure`.
void ReadAndUse(const std::string& bytes) {
    try {
        const SaveValue value = ReadNrbf(bytes);
        // The result is dropped: what counts is that any value that was read can be written and
        // used without another kind of exception, which would escape and fail the test.
        WriteNrbf(value);
        SaveEntries::FromSave(value);
    } catch (const Failure&) {
    }
}

TEST(Nrbf, TruncationsFailAndMutationsAndWhatTheFuzzerFoundGiveAValueOrAFailure) {
    // A fixed seed gives the same mutations on each run, so a failure can be repeated.
    RandomGenerator random(1);
    for (const std::string& name : kSamples) {
        const std::string sample = ReadSample(name + ".save");
        // Covers all shorter lengths, from the empty file to one byte short.
        for (size_t size = 0; size < sample.size(); ++size) EXPECT_THROW(ReadNrbf(sample.substr(0, size)), Failure);

        for (int round = 0; round < 2000; ++round) {
            std::string mutated = sample;
            // Counts down to 0 inclusive, so a draw of 2 makes three changes.
            for (int change = random.RangeInt(0, 3); change >= 0; --change) {
                // Even rounds draw from the whole byte range. Odd rounds keep to small values,
                // which pass more easily for tags, ids or short lengths and so get further into
                // the reader.
                const int byte = random.RangeInt(0, round % 2 == 0 ? 256 : 20);
                mutated[random.RangeInt(0, static_cast<int>(sample.size()))] = static_cast<char>(byte);
            }
            ReadAndUse(mutated);
        }
    }
    // Each reached a part of the reader that the rest may not.
    const std::filesystem::path found = std::filesystem::path(BuildInfo::kSourceFolder) / "tests/data/saves/fuzz";
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(found)) {
        SCOPED_TRACE(file.path().filename().string());
        ReadAndUse(ReadWholeFile(file.path()));
        ++count;
    }
    // An empty folder would otherwise let the test pass without having read a file.
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace framework

/*
 * Covers small value types as assets store them: ids, optional values and type references.
 * ValueHolder has a field for each kind, so a test can write content text, load it and compare
 * what the fields hold. Hashes are compared with fixed numbers, so a change of the algorithm shows
 * at once.
 */
#include "framework/core/values/guid_field.h"
#include "framework/core/values/optional.h"
#include "framework/core/values/serializable_type.h"
#include "tests/support/engine_test.h"

namespace framework {
namespace {

struct ValueHolder : Asset {
    static void Describe(TypeBuilder<ValueHolder>& type) {
        type.Field("id", &ValueHolder::id).Field("counts", &ValueHolder::counts).Field("types", &ValueHolder::types);
    }

    GUIDField id = GUIDField::Default();
    std::vector<Optional<int>> counts;
    std::vector<SerializableType> types;
};

const RegisterTypes<ValueHolder> kTypes;

using SharedValues = EngineTest;

TEST_F(SharedValues, IdsHashToFixedNumbers) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the text behind the embedded zero in the view. Its hash still equals
    // that of abc, because hashing ends at the first zero character.
    const std::pair<std::string_view, int> cases[] = {
        {"abc", 1099313834}, {"", 371857150}, {"NO_ID", 1635851487}, {"abc\0d"sv, 1099313834}};
    for (const auto& [text, hash] : cases) EXPECT_EQ(GUIDField::StringToHash(text), hash) << text;

    // Text is hashed as UTF-16 units, and this emoji is the pair d83d, de00. Units at even and odd
    // places feed separate sums, each starting from 5381, which are joined at the end.
    const uint32_t even = (5381 * 33) ^ 0xd83d;
    const uint32_t odd = (5381 * 33) ^ 0xde00;
    EXPECT_EQ(GUIDField::StringToHash("\U0001F600"), static_cast<int>(even + odd * 1566083941u));
    EXPECT_NE(GUIDField::Default().Value(), GUIDField::Default().Value());
}

TEST_F(SharedValues, AnIdIsCompletedWithoutLosingWhatItHas) {
    const std::string guid = GUIDField::NewGUID();
    EXPECT_THAT(guid, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));

    WriteContent("holder", "{type: ValueHolder, id: {_guid: " + guid + ", _userDefinedId: ''}}");
    GUIDField id = Assets::Load<ValueHolder>("holder").id;
    id.Validate();
    EXPECT_EQ(id.Value(), guid);
    id.SetUserDefinedID("");
    id.Validate();
    EXPECT_EQ(id.Value(), "NO_ID");
}

TEST_F(SharedValues, AreWrittenShortOrInFull) {
    WriteContent("holder", R"(
type: ValueHolder
id: abc
counts: [7, {enabled: false, value: 7}, ~]
types: [ValueHolder, {_type: Gone, _library: game}])");
    ValueHolder& holder = Instantiate(Assets::Load<ValueHolder>("holder"));
    EXPECT_EQ(holder.id.GetHashCode(), 1099313834);

    int sum = 0;
    // Only the plain 7 counts: the disabled entry keeps its 7 but does not pass it on, and the
    // null entry adds nothing.
    for (const Optional<int>& count : holder.counts) count.IfEnabled([&](int value) { sum += value; });
    EXPECT_EQ(sum, 7);
    EXPECT_FALSE(holder.counts[1]);
    EXPECT_EQ(int(holder.counts[1]), 7);

    EXPECT_EQ(holder.types[0].Get(), &TypeOf<ValueHolder>());
    EXPECT_EQ(holder.types[1].Get(), nullptr);
    EXPECT_EQ(holder.types[1].Set(TypeOf<Component>()).Get(), &TypeOf<Component>());

    // A bare type name must resolve at load, unlike the full form above, which keeps an unknown
    // type and yields null from Get.
    WriteContent("misspelt", "{type: ValueHolder, types: [Gone]}");
    EXPECT_THROW(Assets::Load("misspelt"), ContentFailure);
}

}  // namespace
}  // namespace framework

/*
 * Checks snapshots, JSON, cloning and id lookup of a data model against the sample model that the
 * fixture loads. Tests change members by name, then compare whole record lists or the lines that
 * listeners noted. Taking those lines or the logged errors empties them, so a check covers what
 * happened since the last one. Records and lookups go by a member's id, which is its name unless
 * the content gives a guid.
 */
#include "framework/data_model/model/mvvm_hash_utility.h"
#include "tests/framework/data_model/model_test.h"

namespace framework {
namespace {

using DataModelTest = ModelTest;
using Records = std::vector<DataModel::MemberSave>;

TEST_F(DataModelTest, SnapshotsTheSaveableMembersInOrder) {
    const Records state = Sample().GetState();
    // Health comes with its present 50 and not its default 100. Title goes by its guid. Rated
    // isn't marked for saving, and Camera has no record although it is.
    EXPECT_EQ(state,
              (Records{{"Money", 10}, {"Health", 50.0f}, {"title-id", "Rookie"}, {"Scores", std::vector{1, 2, 3}}}));

    for (const Ref<DataModelMember>& member : Sample()) {
        // Events fail this cast and give null, so just the properties get a listener.
        auto* property = Cast<DataModelProperty<>>(member.Get());
        if (property) property->VoidValueChanged().Subscribe(this, [this, property] { Hear(property->Name()); });
    }
    // Changed silently so that the last check can tell whether a load resets a member that isn't
    // saved.
    Member<BoolProperty>("Rated").SetValueWithoutNotify(true);
    Sample().SetState(state);
    EXPECT_EQ(TakeHeard(), Lines{});
    // "Gone" matches no member and is passed over. Health has no record, so it goes from 50 to its
    // default 100 and is heard; Title falls back too, but already holds "Rookie". Listeners are
    // called in the order of the members, not of the records.
    Sample().SetState({{"Gone", 1}, {"Scores", std::vector{4}}, {"Money", 3}});
    EXPECT_EQ(TakeHeard(), (Lines{"Money", "Health", "Scores"}));
    EXPECT_EQ(Member<FloatProperty>("Health").Value(), 100);
    EXPECT_TRUE(Member<BoolProperty>("Rated").Value());
}

TEST_F(DataModelTest, RefusesFaultySnapshots) {
    // Double ids are found before anything is written, so Money keeps its 10.
    EXPECT_THROW(Sample().SetState({{"Money", 1}, {"Money", 2}}), ArgumentFailure);
    EXPECT_EQ(Member<IntProperty>("Money").Value(), 10);
    // Health is a float and refuses the int 2. By then Money has been written, while Title comes
    // later and keeps its value: a load that fails here isn't rolled back.
    EXPECT_THROW(Sample().SetState({{"Money", 1}, {"Health", 2}, {"title-id", "Ace"}}), CastFailure);
    EXPECT_EQ(Member<IntProperty>("Money").Value(), 1);
    EXPECT_EQ(Member<StringProperty>("Title").Value(), "Rookie");
}

TEST_F(DataModelTest, AListenerMayTakeASnapshotDuringALoad) {
    // Runs in the middle of SetState, when Money is written and Health is still to come.
    Member<IntProperty>("Money").VoidValueChanged().Subscribe(this, [] { Sample().GetState(); });
    Sample().SetState({{"Money", 1}, {"Health", 2.0f}});
    EXPECT_EQ(Member<FloatProperty>("Health").Value(), 2);
}

TEST_F(DataModelTest, StateSurvivesJson) {
    Member<IntProperty>("Money").SetValue(-4);
    Member<IntCollectionProperty>("Scores").Clear();
    for (const float health : {0.1f, 3.0f, kInfinity}) {
        Member<FloatProperty>("Health").SetValue(health);
        const Records state = Sample().GetState();
        DataModel& copy = Sample().Clone();
        // Moves the copy off the source's values, so that equality afterwards must come from the
        // JSON.
        copy.SetDefaultState();
        copy.DeserializedAsJSON(Sample().SerializeAsJSON(true));
        EXPECT_EQ(copy.GetState(), state);
    }
    // In turn: broken JSON, an object in place of the list, a fraction for an int, and a number
    // above the int limit of 2147483647.
    for (const char* json :
         {"[", "{}", R"([{"guid": "Money", "data": 1.5}])", R"([{"guid": "Money", "data": 3000000000}])"}) {
        EXPECT_THROW(Sample().DeserializedAsJSON(json), Failure) << json;
    }
}

TEST_F(DataModelTest, ACopyHasItsOwnMembersWithThePresentValues) {
    auto& money = Member<IntProperty>("Money");
    money.SetValue(33);
    money.VoidValueChanged().Subscribe(this, [this] { Hear("source"); });
    DataModel& copy = Sample().Clone();
    IntProperty& copiedMoney = *MVVMExtensions::TryGetClone(money, copy);
    EXPECT_EQ(copiedMoney.Value(), 33);
    EXPECT_EQ(copiedMoney.Model(), &copy);
    EXPECT_EQ(money.Model(), &Sample());
    copiedMoney.SetValue(1);
    EXPECT_EQ(TakeHeard(), Lines{});

    EXPECT_EQ(copy.GUID(), "sample");
    // Descent is followed through several generations, here three, but not from source to copy.
    EXPECT_TRUE(copy.Clone().Clone().ClonedFrom(Sample()));
    EXPECT_FALSE(Sample().ClonedFrom(copy));
    // Lookup takes the id, which is "title-id" here, so the name finds nothing.
    EXPECT_EQ(MVVMExtensions::TryGetMember(copy, "Title"), nullptr);
    const auto hash = MVVMHashUtility::ScriptGenerationSensitiveHash(Sample());
    EXPECT_EQ(MVVMHashUtility::ScriptGenerationSensitiveHash(copy), hash);
    // The id stays as it was, so the hash must take in the name too.
    MVVMExtensions::TryGetMember(copy, "title-id")->SetName("Rank");
    EXPECT_NE(MVVMHashUtility::ScriptGenerationSensitiveHash(copy), hash);
}

TEST_F(DataModelTest, ReportsIdsThatClash) {
    WriteContent("models/clash", R"(
type: DataModel
_members:
  - {type: IntProperty, name: first, _guid: bxC, _value: 1, _saveState: true}
  - ~
  - {type: IntProperty, name: alike, _guid: cxb}
  - {type: IntProperty, name: same, _guid: bxC, _value: 3, _saveState: true}
)");
    const auto& model = Assets::Load<DataModel>("models/clash");
    // The id of "first" is "bxC", so lookup goes by a hash that both ids share, and the earlier
    // member wins.
    EXPECT_EQ(MVVMExtensions::TryGetMember(model, "cxb")->Name(), "first");
    EXPECT_EQ(model.MembersCache().HashCollisionsCount(), 3);
    EXPECT_EQ(TakeErrors().size(), 2u);

    // Of the two members with id "bxC" the first is saved, with its 1; the other is left out and
    // logged.
    EXPECT_EQ(model.GetState(), (Records{{"bxC", 1}}));
    EXPECT_EQ(TakeErrors(),
              Lines{"Duplicate guid for member same (IntProperty) with guid bxC. Its state won't be serialized"});
    EXPECT_THROW(model.Clone(), NullFailure);
}

}  // namespace
}  // namespace framework

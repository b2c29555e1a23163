/*
 * Verifies how a DataModelBinder hands its model to the views beneath it. BoundPurse takes members
 * in three ways: money through GetUsedMembers, limits through a bind attribute on the field, and
 * face through a DataModelInterface that looks members up by hash. The fixture nests one binder in
 * another and links a third to the inner one, so a test can follow which model reaches which
 * purse. Binders do their first pass in a frame, which is why RunFrames comes before the checks on
 * bound members.
 */
#include "framework/data_model/binding/binding_util.h"
#include "framework/data_model/binding/data_model_applicator.h"
#include "framework/data_model/binding/data_model_interface.h"
#include "framework/data_model/references/event.h"
#include "tests/framework/data_model/model_test.h"

namespace framework {
namespace {

struct SampleFace : DataModelInterface {
    std::string GetSourceGUID() const override { return "sample"; }
    // Looking the member up by the hash of its id lets the same step be repeated when the view is
    // copied or gets another model.
    void CacheMembers() override { CacheMember(started, GUIDField::StringToHash("Started")); }

    Event<> started;
};

struct BoundPurse : DataModelApplicator {
    static void Describe(TypeBuilder<BoundPurse>& type) {
        type.Base<DataModelApplicator>().Field("money", &BoundPurse::money).Field("face", &BoundPurse::face);
        type.Field("limits", &BoundPurse::limits).Attribute(BindMemberAttribute(&BoundPurse::limits));
    }

    bool UseReflectionsBinding() const override { return true; }
    void BeforeModelBinded() override {}
    // The binder redirects the slots returned here to its own model; a null or foreign member
    // fails the pass.
    MemberSlots GetUsedMembers() override { return {MVVMExtensions::GetReference(money)}; }
    void AfterModelBinded() override { ++passes; }

    Property<int> money;
    std::vector<ValueProvider<float>> limits;
    SampleFace face;
    int passes = 0;
};

const RegisterTypes<BoundPurse> kTypes;

struct BinderTest : ModelTest {
    // The outer binder clones the model while inner and leader use the definition itself, so the
    // address of a member's model tells which binder bound it.
    BinderTest() {
        WriteContent("models/other", "{type: DataModel, _members: [{type: IntProperty, name: Gems}]}");
        WriteContent("purse", R"(
name: purse
components: [{BoundPurse: {money: models/sample#Money, limits: [5, models/sample#Health], face: models/sample}}])");
        LoadObjects(R"(
- name: outer
  components: [{DataModelBinder: {_modelDefinition: models/sample, _cloneDefinition: true}}]
  children:
    - from: purse
    - {name: inner, components: [{DataModelBinder: {_modelDefinition: models/sample}}], children: [{from: purse}]}
- name: leader
  components: [{DataModelBinder: {_modelDefinition: models/sample, _linkedBinders: [/outer/inner]}}]
)");
    }

    static DataModel* ModelOf(std::string_view view) { return At<BoundPurse>(view).money.Reference()->Model(); }
};

TEST_F(BinderTest, EachBinderBindsItsOwnViews) {
    RunFrames();
    BoundPurse& purse = At<BoundPurse>("outer/purse");
    DataModel* copy = purse.CurrentDataModel();
    EXPECT_TRUE(copy->Cloned());
    EXPECT_EQ(ModelOf("outer/purse"), copy);
    EXPECT_EQ(purse.limits[1].Property().Reference()->Model(), copy);
    // A provider may hold a constant in place of a member, and binding leaves that as it is.
    EXPECT_EQ(purse.limits[0].Value(), 5);
    EXPECT_EQ(ModelOf("outer/inner/purse"), &Sample());
    // One pass means that the outer binder leaves this purse to inner, and that the link from
    // leader, carrying the same model, does not bind it again.
    EXPECT_EQ(At<BoundPurse>("outer/inner/purse").passes, 1);

    purse.Node().SetParent(nullptr);
    EXPECT_FALSE(purse.HasBinder());
}

TEST_F(BinderTest, ANewModelMustDescendFromTheDefinitionAndReachesLinkedBinders) {
    RunFrames();
    auto& leader = At<DataModelBinder>("leader");
    leader.ModelChanged.Subscribe(this, [this](DataModel*, DataModel&) { Hear("changed"); });
    leader.ModelBinded.Subscribe(this, [this](DataModel&, const auto&) { Hear("bound"); });
    // Setting the model it already has is silent, and the two refused ones below must not announce
    // anything either.
    leader.SetCurrentModel(&Sample());
    EXPECT_THROW(leader.SetCurrentModel(&Assets::Load<DataModel>("models/other")), Failure);
    EXPECT_THROW(leader.SetCurrentModel(nullptr), NullFailure);
    EXPECT_EQ(TakeHeard(), Lines{});

    DataModel& copy = Sample().Clone();
    leader.SetCurrentModel(&copy);
    // ModelBinded fires before ModelChanged, so a listener to the change finds the leader's views
    // already bound.
    EXPECT_EQ(TakeHeard(), (Lines{"bound", "changed"}));
    EXPECT_EQ(ModelOf("outer/inner/purse"), &copy);
}

TEST_F(BinderTest, AForeignOrMissingMemberFailsThePass) {
    At<BoundPurse>("outer/purse").money.SetReference(&Assets::Load<IntProperty>("models/other#Gems"));
    At<BoundPurse>("outer/inner/purse").money.SetReference(nullptr);
    // Each binder reports its own failure: the error in outer does not keep inner from running its
    // pass.
    RunFrames();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Member with guid Gems not presented in sample"),
                                                   testing::HasSubstr("Member reference can't be null")));
}

TEST_F(BinderTest, ATypedViewFindsItsMembersAfterACopy) {
    SampleFace& face = Instantiate(At<BoundPurse>("outer/purse")).face;
    EXPECT_EQ(face.started.Reference(), &Member<VoidEvent>("Started"));
    face.SetModel(&Assets::Load<DataModel>("models/other"));
    // A model without Started clears the reference and reports an error, instead of throwing or
    // keeping the old event.
    EXPECT_FALSE(face.started.HasReference());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Can't restore reference")));
}

TEST_F(BinderTest, ALinkedBinderThatStartsLaterKeepsTheModelItWasGiven) {
    LoadObjects(R"(
- name: first
  components:
    - DataModelBinder: {_modelDefinition: models/sample, _cloneDefinition: true, _linkedBinders: [/second, /hidden]}
- {name: second, components: [{DataModelBinder: {_modelDefinition: models/sample}}], children: [{from: purse}]}
- name: hidden
  active: false
  components: [{DataModelBinder: {_modelDefinition: models/sample}}]
  children: [{from: purse}]
)");
    // The second binder starts in this frame and the hidden one only once activated. By then first
    // has given both its copy, and they must not fall back on their own definition.
    RunFrames();
    At("hidden").SetActive(true);
    RunFrames();
    DataModel* copy = At<DataModelBinder>("first").CurrentModel();
    EXPECT_TRUE(copy->Cloned());
    EXPECT_EQ(ModelOf("second/purse"), copy);
    EXPECT_EQ(ModelOf("hidden/purse"), copy);
}

}  // namespace
}  // namespace framework

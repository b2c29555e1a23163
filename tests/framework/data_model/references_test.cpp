/*
 * Checks the fields through which a component refers to a model's members: properties,
 * collections, events, value providers and component references. Load builds a scene object from a
 * line of field text, and tests then read or write through the holder and compare with the member
 * itself. The references forward to their member instead of keeping a value, so a write on one
 * side shows on the other. A member of the wrong type is dropped and leaves the reference empty.
 */
#include "framework/data_model/references/collection_property.h"
#include "framework/data_model/references/component_reference.h"
#include "framework/data_model/references/event.h"
#include "framework/data_model/references/value_provider.h"
#include "tests/framework/data_model/model_test.h"

namespace framework {
namespace {

struct ReferenceHolder : Component {
    // The names given here are the keys by which the tests' scene text sets the fields.
    static void Describe(TypeBuilder<ReferenceHolder>& type) {
        type.Field("money", &ReferenceHolder::money).Field("health", &ReferenceHolder::health);
        type.Field("scores", &ReferenceHolder::scores).Field("things", &ReferenceHolder::things);
        type.Field("scored", &ReferenceHolder::scored).Field("any", &ReferenceHolder::any);
        type.Field("limit", &ReferenceHolder::limit).Field("title", &ReferenceHolder::title);
        type.Field("camera", &ReferenceHolder::camera).Field("object", &ReferenceHolder::object);
    }

    Property<int> money;
    Property<float> health;
    Property<Ref<Component>> any;
    CollectionProperty<int> scores;
    CollectionProperty<Ref<Object>> things;
    Event<int> scored;
    // Holds the constant 5 until the text gives another constant or a member.
    ValueProvider<int> limit{5};
    ValueProvider<std::string> title;
    ComponentReference<Camera> camera;
    ComponentReference<SceneObject> object;
};

struct PresetIntEvent : DataModelEventPreset<int> {};

// Registered at start-up, so that scene text can name the type.
const RegisterTypes<ReferenceHolder> kTypes;

struct MemberReferenceTest : ModelTest {
    ReferenceHolder& Load(const std::string& fields) {
        // A new number for each holder keeps the path unique when a test loads several.
        const std::string name = "holder" + std::to_string(++count);
        // The holder's node also has a Camera, which tests use as a target.
        LoadObjects("- {name: " + name + ", components: [Camera, {ReferenceHolder: {" + fields + "}}]}");
        return At<ReferenceHolder>(name);
    }

    int count = 0;
};

TEST_F(MemberReferenceTest, ForwardsToItsMemberAndLeavesSubscriptionsThere) {
    ReferenceHolder& holder = Load("money: models/sample#Money");
    holder.money.ValueChanged().Subscribe(this, [this](int from, int to) { Hear(fmt::format("{}>{}", from, to)); });
    // Reads the member's 10 through the conversion to int and writes 11 back to it.
    holder.money.SetValue(holder.money + 1);
    EXPECT_EQ(TakeHeard(), Lines{"10>11"});

    DataModel& copy = Sample().Clone();
    // The subscription made above stays with the sample's Money. Writing 20 to the copy is
    // therefore not heard, while 12 written to the sample is.
    holder.money.SetReference(MVVMExtensions::TryGetClone(holder.money, copy));
    holder.money.SetValue(20);
    Member<IntProperty>("Money").SetValue(12);
    EXPECT_EQ(TakeHeard(), Lines{"11>12"});
    EXPECT_EQ(holder.money.Value(), 20);

    // An event can't serve as an int property, so the reference ends up empty instead of keeping
    // the old member.
    holder.money.SetReference(&Member<VoidEvent>("Started"));
    EXPECT_FALSE(holder.money.HasReference());
    EXPECT_THROW(holder.money.Value(), NullFailure);
    EXPECT_THROW(holder.scores.Add(1), NullFailure);
    // Without a member, reading a value or adding an item throws, but the count is simply 0.
    EXPECT_EQ(holder.scores.Count(), 0);
}

TEST_F(MemberReferenceTest, DropsAMemberOfTheWrongType) {
    // Types must match exactly: even an int member for a float field is refused. The second text
    // completes the logged message, with the member's type and the wanted one.
    const std::pair<std::string, std::string> cases[] = {
        {"health: models/sample#Money", "IntProperty, and target type is float"},
        {"scores: models/sample#Money", "IntProperty, and target type is int"},
        {"money: models/sample#Scores", "IntCollectionProperty, and target type is int"},
        {"scored: models/sample#Started", "VoidEvent, and target type is int"},
        {"limit: models/sample#Health", "FloatProperty, and target type is int"},
    };
    for (const auto& [fields, types] : cases) {
        const ReferenceHolder& holder = Load(fields);
        EXPECT_EQ(TakeErrors(), Lines{"DataModelFieldValidator: invalid type reference, actual type was " + types});
        EXPECT_FALSE(holder.health.HasReference() || holder.scores.HasReference() || holder.money.HasReference() ||
                     holder.scored.HasReference() || holder.limit.Property().HasReference());
    }
}

TEST_F(MemberReferenceTest, AComponentPropertyReadsAndWritesACameraMember) {
    ReferenceHolder& holder = Load("any: models/sample#Camera");
    Camera* camera = holder.Node().GetComponent<Camera>();
    // The field is declared for any component, while the member takes cameras. A camera passes;
    // the holder is a component too, but fails the member's narrower type.
    holder.any.SetValue(camera);
    EXPECT_EQ(Member<CameraProperty>("Camera").Value(), camera);
    EXPECT_EQ(MVVMExtensions::GetComponent<Camera>(holder.any), camera);
    EXPECT_THROW(holder.any.SetValue(holder), CastFailure);
}

TEST_F(MemberReferenceTest, AnEventWithoutPayloadSendsThePreset) {
    auto& preset = CreateAsset<PresetIntEvent>();
    preset.Preset = 7;
    Event<int> event;
    event.SetReference(&preset);
    // Subscribed first, yet heard after the listener with the payload.
    event.Invoked().Subscribe(this, [this] { Hear("plain"); });
    event.GenericInvoked().Subscribe(this, [this](int payload) { Hear(std::to_string(payload)); });
    // Has no payload of its own, so listeners get the preset's 7; the call with 3 overrides it.
    event.Invoke();
    event.Invoke(3);
    EXPECT_EQ(TakeHeard(), (Lines{"7", "plain", "3", "plain"}));
}

TEST_F(MemberReferenceTest, AProviderIsAConstantOrAProperty) {
    // The text has a "#" as member paths do, but stays a plain constant.
    ReferenceHolder& constant = Load("title: 'Robot #2'");
    EXPECT_EQ(constant.limit.Value(), 5);
    EXPECT_EQ(constant.title.Value(), "Robot #2");
    // A constant offers no signal to subscribe to, and won't turn 1.5 into an int.
    EXPECT_THROW(constant.limit.ValueChanged(), NotSupportedFailure);
    EXPECT_THROW(constant.limit.SetObjectValue(1.5f), CastFailure);
    EXPECT_EQ(Load("limit: 8").limit.Value(), 8);

    // The instantiated copy still points at the sample's Money. Both writes arrive there, and just
    // the second one is heard.
    ReferenceHolder& bound = Instantiate(Load("limit: models/sample#Money"));
    bound.limit.VoidValueChanged().Subscribe(this, [this] { Hear("changed"); });
    bound.limit.SetValueWithoutNotify(1);
    bound.limit.SetValue(2);
    EXPECT_EQ(TakeHeard(), Lines{"changed"});
    EXPECT_EQ(Member<IntProperty>("Money").Value(), 2);
    // Title was given neither a constant nor a member, and has no initial value as limit does.
    EXPECT_THROW(bound.title.Value(), NullFailure);
}

TEST_F(MemberReferenceTest, FindsAComponentDirectlyOrThroughAModel) {
    const ReferenceHolder& direct = Load("camera: .");
    EXPECT_EQ(direct.camera.Reference(), direct.Node().GetComponent<Camera>());
    // The stated kind of reference decides: the direct target is filled in but not used.
    EXPECT_EQ(Load("camera: {_refrenceType: LinkReference, _directReference: .}").camera.Reference(), nullptr);

    const ReferenceHolder& typed = Load("camera: models/sample#Camera");
    ReferenceHolder& untyped = Load("camera: models/sample#Holder, object: models/sample#Holder");
    // No component has been put into the Camera member yet, so there is nothing to reach through
    // the arrow.
    EXPECT_THROW(typed.camera->Order(), NullFailure);
    LoadObjects(R"(
- name: eye
  components:
    - Camera
    - ComponentReferenceLink: {_source: models/sample#Camera}
    - ComponentReferenceLink: {_source: models/sample#Holder}
)");
    // Both holders were loaded before "eye" existed, so the reference is resolved when it is read,
    // not when it is loaded.
    EXPECT_EQ(typed.camera.Reference(), &At<Camera>("eye"));
    EXPECT_EQ(untyped.camera.Reference(), &At<Camera>("eye"));
    // A reference to a scene object takes the node of the component that the member holds.
    EXPECT_EQ(untyped.object.Reference(), &At("eye"));
    Member<ComponentProperty>("Holder").SetValue(untyped);
    // The member now holds a ReferenceHolder. That its node also has a Camera doesn't help: the
    // component itself must fit.
    EXPECT_EQ(untyped.camera.Reference(), nullptr);
}

TEST_F(MemberReferenceTest, PicksTheComponentsOfAList) {
    ReferenceHolder& holder = Load("things: models/sample#Things");
    Camera* first = holder.Node().GetComponent<Camera>();
    Camera* second = &holder.Node().AddComponent<Camera>();
    // The holder in the middle isn't a camera and is skipped; the others keep their order.
    holder.things.SetValue({first, &holder, second});
    std::vector<Camera*> found;
    for (Camera* camera : MVVMExtensions::GetComponents<Camera>(holder.things)) found.push_back(camera);
    EXPECT_EQ(found, (std::vector{first, second}));
}

}  // namespace
}  // namespace framework

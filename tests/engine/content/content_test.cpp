/*
 * Takes YAML content from file to live objects and compares the result with what the text asked
 * for. Describe ties a type's YAML keys to its members, and references between objects are written
 * as paths. The tests start from the template gadget, which they extend, override, copy or load
 * with faults. A fault has to end in one error with its place and no objects left over.
 */
#include "engine/content/content_files.h"
#include "engine/types/call_list.h"
#include "engine/types/object_store.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The values are separate bits, so a YAML list can combine them: [Cross, Loud] is 2 + 4 = 6.
enum class Mood { Calm = 1, Cross = 2, Loud = 4 };

struct TestShape {
    virtual ~TestShape() = default;
    static void Describe(TypeBuilder<TestShape>& type) { type.Field("anchor", &TestShape::anchor); }
    Ref<SceneObject> anchor;
};

struct TestDisc : TestShape {
    static void Describe(TypeBuilder<TestDisc>& type) { type.Base<TestShape>().Field("radius", &TestDisc::radius); }
    float radius = 1;
};

struct TestPaint : Asset {
    static void Describe(TypeBuilder<TestPaint>& type) {
        type.Field("color", &TestPaint::color).Field("mixes", &TestPaint::mixes);
    }
    Color color;
    std::vector<Ref<TestPaint>> mixes;
};

struct TestGadget : Component {
    static void Describe(TypeBuilder<TestGadget>& type) {
        type.Field("power", &TestGadget::power).Field("mood", &TestGadget::mood).Field("offset", &TestGadget::offset);
        type.Field("partner", &TestGadget::partner).Field("paint", &TestGadget::paint);
        type.Field("shapes", &TestGadget::shapes).Field("fired", &TestGadget::fired);
        type.Method("SetPower", &TestGadget::SetPower).Method("Befriend", &TestGadget::Befriend);
        type.AfterLoad(&TestGadget::Validate);
    }

    void SetPower(int value) { power = value; }
    void Befriend(TestGadget& other) { partner = other; }
    void Validate() {
        if (power < 0) throw RangeFailure("The power must not be negative");
    }
    // Records what was in place at creation: the partner's power, or -1 without a partner. The
    // initial 0 remains where creation has not run, which tells a loaded template from a live
    // object.
    void OnCreate() override { partnerPowerAtCreation = partner ? partner->power : -1; }

    int power = 1;
    Mood mood = Mood::Calm;
    Vec3 offset;
    Ref<TestGadget> partner;
    Ref<TestPaint> paint;
    std::vector<std::unique_ptr<TestShape>> shapes;
    CallList<int> fired;
    int partnerPowerAtCreation = 0;
};

// Registered during static initialization, so the names are known before a test loads YAML that
// uses them.
const RegisterTypes<TestDisc, TestPaint, TestGadget> kTypes;

struct ContentTest : EngineTest {
    ContentTest() {
        // Here / is the template's own root, so a placed gadget is partnered with its own hand. In
        // fired, SetPower has no argument and takes the raised int, while Befriend and SetActive
        // carry theirs in the text.
        WriteContent("gadget", R"(
components:
  - TestGadget:
      partner: /arm/hand
      offset: [1, 2, 3]
      paint: {color: "#FF0000"}
      shapes: [{type: TestDisc, anchor: ./arm}]
      fired: [./arm/hand:TestGadget.SetPower, {./arm/hand:TestGadget.Befriend: /}, {./arm.SetActive: false}]
children:
  - name: arm
    children:
      - {name: hand, components: [TestGadget: {power: 7}]}
  - name: hat
)");
    }
};

TEST_F(ContentTest, TemplatesArePlacedExtendedAndOverriddenByPath) {
    WriteContent("big_gadget", R"(
from: gadget
scale: 2
remove: [./hat]
set:
  TestGadget.shapes.0.radius: 5
  ./**/hand:TestGadget: {power: 9, partner: /}
)");
    LoadObjects(R"(
  - {from: gadget, name: plain}
  - from: big_gadget
    set:
      TestGadget: {mood: [Cross, Loud]}
      TestGadget.offset.y: 8
      TestGadget.shapes.+: [TestDisc]
      ./arm: {position: [1, 0, 0], components: [TestGadget: {partner: /plain}]}
)");
    const auto& big = At<TestGadget>("big_gadget");
    // The partner's overridden power is already visible in OnCreate, so values and references
    // across the tree are set before creation starts.
    EXPECT_EQ(big.partnerPowerAtCreation, 9);
    EXPECT_TRUE(big.partner->partner == &big);
    EXPECT_EQ(static_cast<int>(big.mood), 6);
    EXPECT_EQ(big.offset, Vec3(1, 8, 3));
    ASSERT_EQ(big.shapes.size(), 2u);
    EXPECT_EQ(static_cast<TestDisc&>(*big.shapes[0]).radius, 5);
    // The arm stands at x = 1 under a root scaled by 2, and the hand adds no offset.
    EXPECT_EQ(At("big_gadget/arm/hand").Position(), Vec3(2, 0, 0));
    EXPECT_EQ(At("big_gadget").Find("hat"), nullptr);

    const auto& plain = At<TestGadget>("plain");
    EXPECT_TRUE(At<TestGadget>("big_gadget/arm").partner == &plain);
    // Still the 7 from gadget: what big_gadget sets must not write through to the template it
    // extends.
    EXPECT_EQ(plain.partnerPowerAtCreation, 7);
    EXPECT_TRUE(plain.paint == big.paint);
}

TEST_F(ContentTest, ACopyRefersToItselfAndItsCallsReachItsOwnObjects) {
    auto& original = Assets::Load<TestGadget>("gadget");
    TestGadget& copy = Instantiate(original);
    // Loading hands out the template itself, on which OnCreate has not run.
    EXPECT_EQ(original.partnerPowerAtCreation, 0);
    EXPECT_TRUE(copy.shapes[0]->anchor == copy.Node().Find("arm"));
    EXPECT_TRUE(copy.paint == original.paint);

    // The three calls give the copy's hand power 42, make the copy its partner and switch off the
    // arm, which makes the hand below it inactive too.
    copy.fired.Raise(42);
    EXPECT_EQ(copy.partner->power, 42);
    EXPECT_TRUE(copy.partner->partner == &copy);
    EXPECT_FALSE(copy.partner->Node().IsActive());
    EXPECT_EQ(original.partner->power, 7);
}

TEST_F(ContentTest, AssetsMayReferToEachOthersNamedAssets) {
    WriteContent("a", "type: TestPaint\nmixes: [b, {type: TestPaint, name: inner, mixes: [/]}]");
    WriteContent("b", "type: TestPaint\nmixes: [a#inner]");
    // The references form a ring: a needs b, b needs the asset inner inside a, and inner refers
    // back to a.
    const auto& a = Assets::Load<TestPaint>("a");
    EXPECT_TRUE(a.mixes[0]->mixes[0] == a.mixes[1]);
    EXPECT_TRUE(a.mixes[1]->mixes[0] == &a);
}

TEST_F(ContentTest, BadContentIsOneErrorWithItsPlaceAndLeavesNothingBehind) {
    WriteContent("loop", "children:\n  - from: loop");
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"{name: x, components: [TestGadgit]}",
         "bad.yaml:3: unknown type of Component: 'TestGadgit'; did you mean 'TestGadget'?"},
        {"{from: gadget, set: {TestGadget.powr: 1}}",
         "bad.yaml:3: unknown field of TestGadget: 'powr'; did you mean 'power'?"},
        {"{from: gadget, set: {TestGadget.power: 1.5}}", "bad.yaml:3: expected a whole number"},
        {"{from: gadget, set: {TestGadget.power: -1}}", "bad.yaml:3: The power must not be negative"},
        {"{from: gadget, set: {TestGadget.mood: Clam}}", "bad.yaml:3: unknown choice: 'Clam'; did you mean 'Calm'?"},
        {"{from: gadget, set: {TestGadget.partner: ./arm/hnd}}",
         "bad.yaml:3: unknown object in the path ./arm/hnd: 'hnd'; did you mean 'hand'?"},
        {"{from: gadget, set: {TestGadget.partner: ./hat}}", "bad.yaml:3: expected a reference to TestGadget"},
        {"{from: gadget, set: {TestGadget.paint: nowhere}}", "bad.yaml:3: unknown content file: 'nowhere'"},
        {"{from: gadget, set: {TestGadget.fired: [./hat.SetActiv]}}", "bad.yaml:3: unknown method of SceneObject"},
        {"{from: ../content/gadget}", "bad.yaml:3: unknown content file"},
        {"{from: loop}", "loop.yaml:2: the template loop contains itself"},
        {"{name: x, name: y}", "bad.yaml:3: the key 'name' is given twice"},
        {"&a {name: x, children: [*a]}", "bad.yaml:3: aliases are not supported"},
        {"{name: x, position: [1, 2", "bad.yaml:3: "},
    };
    for (const auto& [line, error] : cases) {
        SCOPED_TRACE(line);
        Restart();
        WriteContent("bad", fmt::format("objects:\n  - from: gadget\n  - {}", line));
        const size_t liveBefore = ObjectStore::Current().LiveCount();
        const SceneOperation load = SceneLoader::LoadAsync("bad", LoadMode::Single);
        RunFrames();
        EXPECT_TRUE(load.HasFailed());
        // Exactly one error is allowed, so a fault may not set off others. For the list that is
        // cut short, only the place is compared.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
        EXPECT_EQ(ObjectStore::Current().LiveCount(), liveBefore);
        EXPECT_TRUE(Scenes::Loaded().empty());
    }
}

}  // namespace
}  // namespace engine

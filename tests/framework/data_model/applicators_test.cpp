/*
 * Tests the components that put model values on screen or wire up events: texts, progress bars,
 * buttons and hubs. Typically a test loads a small scene whose components point at members of
 * models/sample, changes those members and reads back what is shown. Timing is the recurring
 * theme: a change in the frame in which a view appears shows at once, while a later one eases over
 * half a second if smoothing is on.
 */
#include "engine/ui/controls/button.h"
#include "framework/data_model/applicators/progress_bar_applicator.h"
#include "framework/data_model/applicators/text_applicator.h"
#include "framework/data_model/events/events_hub.h"
#include "tests/framework/data_model/model_test.h"

namespace framework {
namespace {

struct ApplicatorTest : ModelTest {
    TextApplicator& LoadText(const std::string& text, const std::string& entries) {
        // The counter gives each view its own name, since a test may load several and At finds
        // them by name.
        const std::string name = "text" + std::to_string(++count);
        LoadObjects("- {name: " + name + ", components: [{Label: {text: '" + text +
                    "'}}, {TextApplicator: {_textParts: [" + entries + "]}}]}");
        return At<TextApplicator>(name);
    }

    int count = 0;
};

TEST(NumbersFormatterTest, RoundsAndShortens) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Shortening starts at 10000 and
    // is decided before rounding, so 9999.5 becomes 10000 and not 10K; the negative number stays
    // in full. A larger unit sets in late: 1.5e6 is still 1,500K, while 1e7 is 10M.
    const std::tuple<double, int, std::string> cases[] = {
        {2.5, 0, "2"},
        {3.5, 0, "4"},
        {1234.5678, 2, "1234.57"},
        {9999, 0, "9999"},
        {9999.5, 0, "10000"},
        {-50000, 0, "-50000"},
        {1e4, 0, "10K"},
        {12345, 0, "12.3K"},
        {1e5, 0, "100K"},
        {250000, 0, "250K"},
        {1.5e6, 0, "1,500K"},
        {1e7, 0, "10M"},
        {12345678, 0, "12.3M"},
        {999999999, 0, "1,000M"},
        {12345678901, 0, "12.3B"},
        {2e12, 0, "2,000B"},
    };
    for (const auto& [value, digits, text] : cases) EXPECT_EQ(BigNumbersFormatter().Format(value, digits), text);
}

TEST_F(ApplicatorTest, EachValueLandsAtItsOwnWildcard) {
    const TextApplicator& view = LoadText("T has M, R, H and M", R"(
    {property: models/sample#Health, wildcard: H, maxDigitsAfterPoint: 1}, {property: models/sample#Rated, wildcard: R},
    {property: models/sample#Money, wildcard: M}, {property: models/sample#Title, wildcard: T})");
    Member<FloatProperty>("Health").SetValue(0.26f);
    // Each wildcard is replaced once, so the second M stays. The R that Rookie brings in is not
    // mistaken for the wildcard R.
    EXPECT_EQ(view.Text(), "Rookie has 10, False, 0.3 and M");
    EXPECT_EQ(Instantiate(view).Text(), view.Text());
}

TEST_F(ApplicatorTest, ANumberEasesInRealTime) {
    TextApplicator& view = LoadText("$#", "{property: models/sample#Money, wildcard: '#', smooth: true}");
    view.SetValue(0);
    RunFrames();
    // With game time stopped, only unscaled time can move the number: 0.2 s of the 0.5 s ease
    // makes 40 of 100.
    Time::SetScale(0);
    Member<IntProperty>("Money").SetValue(100);
    EXPECT_EQ(view.Text(), "$0");
    RunFrames(2, 0.1f);
    EXPECT_EQ(view.Text(), "$40");
    RunFrames(4, 0.1f);
    EXPECT_EQ(view.Text(), "$100");

    EXPECT_THROW(view.SetValue("much"), ArgumentFailure);
    view.SetEnabled(false);
    Member<IntProperty>("Money").SetValue(7);
    // The disabled view does not hear the model, so the 7 never shows, and a value set by code
    // appears without easing.
    view.SetValue(5);
    EXPECT_EQ(view.Text(), "$5");
}

TEST_F(ApplicatorTest, ASmoothNumberAppearsAtItsValueAndEasesOnlyWhileSeen) {
    Member<IntProperty>("Money").SetValue(250);
    TextApplicator& view = LoadText("$#", "{property: models/sample#Money, wildcard: '#', smooth: true}");
    EXPECT_EQ(view.Text(), "$250");
    Member<IntProperty>("Money").SetValue(300);
    EXPECT_EQ(view.Text(), "$300");

    RunFrames();
    Member<IntProperty>("Money").SetValue(400);
    EXPECT_EQ(view.Text(), "$300");
    RunSeconds(0.6f);
    EXPECT_EQ(view.Text(), "$400");

    view.SetEnabled(false);
    Member<IntProperty>("Money").SetValue(900);
    RunFrames();
    view.SetEnabled(true);
    EXPECT_EQ(view.Text(), "$900");
    // What code asks to ease still eases, even as the view appears.
    view.SetEnabled(false);
    view.SetEnabled(true);
    // The arguments are the entry index, the value and whether to jump. A fifth of the way from
    // 900 to 100 is 160, which leaves 740.
    view.SetValue(0, 100, false);
    RunFrames(1, 0.1f);
    EXPECT_EQ(view.Text(), "$740");
}

TEST_F(ApplicatorTest, AnEntryWithoutWildcardOrMemberShowsWhatCodeSets) {
    TextApplicator& view = LoadText("anything", "{}");
    view.SetValue(12);
    EXPECT_EQ(view.Text(), "12");
    EXPECT_THROW(view.SetValue(1, 3, true), RangeFailure);
}

TEST_F(ApplicatorTest, AFaultyTemplateIsReportedOnce) {
    LoadText("abc", "{wildcard: x}");
    LoadText("abc", "{wildcard: ab}, {wildcard: bc}");
    // Two frames run to prove that the errors are not repeated per frame. In the second view ab
    // and bc clash over the shared b.
    RunFrames(2);
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("Wildcart x not defined"), testing::HasSubstr("overlaps")));
}

TEST_F(ApplicatorTest, ABarJumpsWhenEnabledAndThenEasesWithItsBoundModel) {
    LoadObjects(R"(
- name: bar
  components:
    - Image
    - DataModelBinder: {_modelDefinition: models/sample, _cloneDefinition: true}
    - ProgressBarApplicator: {_mode: ImageFill, _value: models/sample#Health, _maxValue: models/sample#MaxHealth,
                              _lerpColor: true, _targetGraphic: .}
)");
    const Image& image = At<Image>("bar");
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.25f);
    RunFrames();
    // The binder works on a clone, so this write to the shared definition must leave the bar
    // alone.
    Member<FloatProperty>("Health").SetValue(0);
    const DataModel& copy = *At<DataModelBinder>("bar").CurrentModel();
    MVVMExtensions::TryGetClone(Member<FloatProperty>("Health"), copy)->SetValue(900);
    RunFrames(1, 0.1f);
    // The 900 is clamped to a full bar, and 0.1 s covers a fifth of the way there: 0.25 + 0.2 *
    // 0.75 = 0.4.
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.4f);
    RunSeconds(0.5f);
    EXPECT_EQ(image.FillAmount(), 1);

    MVVMExtensions::TryGetClone(Member<FloatProperty>("MaxHealth"), copy)->SetValue(0);
    RunSeconds(0.6f);
    // A maximum of 0 counts as an empty bar, so no division by zero reaches the image.
    EXPECT_EQ(image.FillAmount(), 0);
    EXPECT_THAT(image.GetColor(), IsNear(Color{1, 0, 0, 1}));
}

TEST_F(ApplicatorTest, ABarFollowsAChangeInTheFrameItAppearsAtOnce) {
    Member<FloatProperty>("Health").SetValue(200);
    LoadObjects(
        "- {name: bar, components: [Image, {ProgressBarApplicator: {_mode: ImageFill, "
        "_value: models/sample#Health, _maxValue: models/sample#MaxHealth}}]}");
    const Image& image = At<Image>("bar");
    EXPECT_EQ(image.FillAmount(), 1);
    // As a level that is being loaded sets its progress back.
    Member<FloatProperty>("Health").SetValue(0);
    EXPECT_EQ(image.FillAmount(), 0);

    RunFrames();
    Member<FloatProperty>("Health").SetValue(100);
    RunFrames(1, 0.1f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.1f);
}

TEST_F(ApplicatorTest, ASliderWithoutSmoothingShowsEachValueAtOnce) {
    LoadObjects("- {name: bar, components: [{Slider: {max: 9}}, {ProgressBarApplicator: {_lerpSettings: 0}}]}");
    At<ProgressBarApplicator>("bar").SetProgress(0.7f, false);
    EXPECT_EQ(At<Slider>("bar").Value(), 0.7f);
    // The applicator takes over the slider's range: the loaded maximum of 9 becomes 1.
    EXPECT_EQ(At<Slider>("bar").Max(), 1);
}

TEST_F(ApplicatorTest, AHubAnswersEachListedEventWhileEnabled) {
    LoadObjects(R"(
- name: wiring
  components:
    - Button
    - MVVMEventInvokeButton: {_events: [models/sample#Started]}
    - EventsHub:
        _entries: [{events: [models/sample#Started, models/sample#Started], response: [models/sample#Scored.Invoke]}]
)");
    Member<IntEvent>("Scored").Invoked().Subscribe(this, [this] { Hear("answer"); });
    // Started is listed twice, so one click brings two answers. The last round enables the hub
    // again to show that it subscribes anew without doubling.
    for (const bool enabled : {true, false, true}) {
        At<EventsHub>("wiring").SetEnabled(enabled);
        At<Button>("wiring").Click();
        EXPECT_EQ(TakeHeard().size(), enabled ? 2u : 0u);
    }
}

TEST_F(ApplicatorTest, AViewBoundWhileDisabledListensOnlyOnceEnabled) {
    TextApplicator& view = LoadText("anything", "models/sample#Scores");
    LoadObjects("- {name: binder, components: [{DataModelBinder: {_modelDefinition: models/sample}}]}");
    view.Node().SetParent(&At("binder"));
    view.SetEnabled(false);
    // Binding happens in this frame while the view is disabled; the 4 added afterwards appears
    // only when enabling reads the collection again.
    RunFrames();
    Member<IntCollectionProperty>("Scores").Add(4);
    EXPECT_EQ(view.Text(), "1, 2, 3");
    view.SetEnabled(true);
    EXPECT_EQ(view.Text(), "1, 2, 3, 4");
}

}  // namespace
}  // namespace framework

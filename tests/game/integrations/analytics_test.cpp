/*
 * Feeds level events and remote configuration files to the integration host and compares what the
 * local services wrote and logged. The level tests raise the game's own static events, then read
 * each service's event file through TakeEvents, which deletes the file, so a second call sees only
 * newer events. The remote configuration tests work in a fixed order: write the data model,
 * publish a JSON file, fetch it, load it into the model, then read the members back. A value that
 * can't be used has to leave the member at its default and log an error.
 */
#include <locale>

#include "engine/scene/application.h"
#include "framework/scene_flow/world_graph_manager.h"
#include "game/fighters/character/damagable_character.h"
#include "game/integrations/analytics/ab_tests_manager.h"
#include "game/integrations/analytics/statistics_integration.h"
#include "game/level_play/weapon/gun_component.h"
#include "tests/game/integrations/integrations_test.h"

namespace game {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class LevelAnalytics : public IntegrationsTest {
public:
    static void StartLevel() { Assets::Load<VoidEvent>("models/game_events#LevelStarted").Invoke(); }
    /// The manager only has to be there: it plays no levels.
    void Raise(const HandleAndSceneEvent& event) { event.Raise(_manager, nullptr, nullptr); }

private:
    WorldGraphManager _manager;
};

TEST_F(LevelAnalytics, ReportsAStartAReloadAndAWin) {
    // Gives consent and drops the events of the startup, so the lists below begin with the first
    // level start.
    StartServices();
    SetLevel(5);
    StartLevel();
    // This shot belongs to the attempt that the reload ends, so it must not show up in the
    // statistics of the win.
    GunComponent::sShooted->Raise();
    Raise(*WorldGraphManager::BeforeLevelReload);
    Raise(WorldGraphManager::Level->AfterLoad);
    StartLevel();
    // Seven shots come out as ropes_fired:3, which is two shots to a rope with the odd one
    // dropped. If the shot before the reload still counted, eight would give 4.
    for (int shot = 0; shot < 7; ++shot) GunComponent::sShooted->Raise();
    DamagableCharacter robot;
    for (int kill = 0; kill < 2; ++kill) DamagableCharacter::sDied->Raise(robot, {});
    Raise(*WorldGraphManager::BeforeLevelCompletion);

    // A reload is reported as a failed level, and both services must get the same names and
    // parameters in the same order.
    const Lines metrics{"game_start_level {level_number:5}", "game_fail_level {level_number:5}",
                        "game_start_level {level_number:5}", "game_complete_level {level_number:5}"};
    EXPECT_EQ(TakeEvents("metrics"), metrics);
    EXPECT_EQ(TakeEvents("statistics"), metrics);
    // Level 5 is a milestone level, so its completion reaches attribution. The starts and the fail
    // must not.
    EXPECT_THAT(TakeEvents("attribution"), ElementsAre("af_level_achieved5 {}"));
    // The reload leaves two lines here, level_restart and a progression with status Fail, and the
    // totals follow only after the completion.
    EXPECT_THAT(
        TakeEvents("product_analytics"),
        ElementsAre("progression {status:Start,progression:level_5}", "level_restart {level:5}",
                    "progression {status:Fail,progression:level_5}", "progression {status:Start,progression:level_5}",
                    "progression {status:Complete,progression:level_5}",
                    "level_stats {level:5,robots_killed:2,ropes_fired:3}"));

    // Level notifications are static calls that can come after the integration is gone. They must
    // then write no statistics.
    DestroyNow(*StatisticsIntegration::Instance());
    Larkspan::NotifyLevelStart(6);
    EXPECT_THAT(TakeEvents("statistics"), IsEmpty());
}

TEST_F(LevelAnalytics, RefusesEventsOutOfOrderAndHoldsTheRestUntilConsent) {
    LoadHost();
    // No level has started yet, so both the win and the fail have to be refused with an error of
    // their own.
    Raise(*WorldGraphManager::BeforeLevelCompletion);
    Raise(*WorldGraphManager::BeforeLevelReload);
    SetLevel(2);
    StartLevel();
    StartLevel();
    // The level changes while the start event is still held back. The event sent after consent
    // must carry level 2, the number at the time it was raised, and not 3.
    SetLevel(3);
    RunSeconds(1);
    EXPECT_THAT(TakeErrors(), ElementsAre("Can't send level win event, level not started.",
                                          "Can't send level fail event, level not started.",
                                          "Can't send level start event, level already started."));
    // Without consent there is no event file, and TakeEvents returns an empty list for that.
    EXPECT_THAT(TakeEvents("metrics"), IsEmpty());
    Tap("consent_accept");
    EXPECT_THAT(TakeEvents("metrics"), ElementsAre("game_start_level {level_number:2}"));
}

class RemoteConfig : public IntegrationsTest {
public:
    static void Publish(std::string_view json) {
        // Replaces the whole file that the fetch reads, so a test publishes before it calls
        // StartServices or FetchRemoteConfig.
        WriteFileAtomically(Application::DataPath() / "remote_config.json", json);
    }
    // Member has to be the property type that the model declares under this name, and models/trial
    // must have been written by the test first.
    template <class Member>
    static auto Value(const std::string& name) {
        return Assets::Load<Member>("models/trial#" + name).Value();
    }
};

TEST_F(RemoteConfig, FeedsSimplePropertiesAndReportsWhatItCannotUse) {
    // Lives has no entry in the JSON and must keep its default of 3. Scores and Started can't be
    // fed either but are passed over without an error, while the camera member is reported.
    WriteContent("models/trial", R"(
type: DataModel
_members:
  - {type: IntProperty, name: Lives, _defaultValue: 3}
  - {type: BoolProperty, name: Hard}
  - {type: BoolProperty, name: Loud}
  - {type: FloatProperty, name: Speed, _defaultValue: 1}
  - {type: FloatProperty, name: Drag, _defaultValue: 0.1}
  - {type: StringProperty, name: Title}
  - {type: IntCollectionProperty, name: Scores}
  - {type: VoidEvent, name: Started}
  - {type: CameraProperty, name: Eye}
)");
    // Text is accepted for a flag in any case, so "TRUE" works but "yes" does not. The braces in
    // Title must arrive as they are and not be taken for a format placeholder.
    Publish(R"({"Hard": "TRUE", "Loud": "yes", "Speed": 2.5, "Drag": "inf", "Title": "{0}"})");
    Local().productAnalytics.FetchRemoteConfig();
    ABTestsManager::LoadFromRemoteConfig(Assets::Load<DataModel>("models/trial"));
    // ElementsAre also fixes the number and the order: one complaint about a member type, then one
    // for each of the two texts that can't be parsed.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("with int,bool,float,string generic types. Member was of type CameraProperty"),
                            HasSubstr("Can't parse string yes"), HasSubstr("Can't parse string inf")));
    EXPECT_EQ(Value<IntProperty>("Lives"), 3);
    EXPECT_TRUE(Value<BoolProperty>("Hard"));
    EXPECT_FALSE(Value<BoolProperty>("Loud"));
    EXPECT_EQ(Value<FloatProperty>("Speed"), 2.5f);
    // "inf" is refused although many float parsers accept it, so the default stays.
    EXPECT_EQ(Value<FloatProperty>("Drag"), 0.1f);
    EXPECT_EQ(Value<StringProperty>("Title"), "{0}");
}

/// Writes decimals with a comma and sets thousands apart with a point, for as long as it lives.
class CommaDecimalLocale {
public:
    // The locale takes ownership of the facet and deletes it with the last locale that uses it.
    // The call returns the previous global locale, which the destructor needs to put back.
    CommaDecimalLocale() : _previous(std::locale::global(std::locale(std::locale::classic(), new Punctuation))) {}
    ~CommaDecimalLocale() { std::locale::global(_previous); }

private:
    struct Punctuation : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // The character's value is the group size, so this is the byte 3 and not the digit '3'. A
        // thousand is then written as 1.000.
        std::string do_grouping() const override { return "\3"; }
    };

    std::locale _previous;
};

TEST_F(RemoteConfig, ReadsNumbersTheSameInEveryLocaleAndOnlyFiniteOnes) {
    // Has to be in place before the model and the JSON are read, so that parsing and logging both
    // run under it. Its destructor restores the old locale even if the test leaves early.
    const CommaDecimalLocale locale;
    WriteContent("models/trial", R"(
type: DataModel
_members:
  - {type: FloatProperty, name: Kept, _defaultValue: 0.25}
  - {type: FloatProperty, name: Tiny, _defaultValue: 0.00001}
  - {type: FloatProperty, name: Point}
  - {type: FloatProperty, name: Comma}
  - {type: IntProperty, name: Grouped}
  - {type: FloatProperty, name: Huge}
  - {type: FloatProperty, name: Undefined}
)");
    // 1e39 fits a double but exceeds the largest float, about 3.4e38, so it must be refused
    // instead of becoming infinity. "1.000" would be a thousand in the locale set above, yet it is
    // no valid integer here.
    Publish(R"({"Point": "1.5", "Comma": "1,5", "Grouped": "1.000", "Huge": 1e39, "Undefined": "NaN"})");
    Local().productAnalytics.FetchRemoteConfig();
    ABTestsManager::LoadFromRemoteConfig(Assets::Load<DataModel>("models/trial"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can't parse string 1,5"), HasSubstr("Can't parse string 1.000"),
                                          HasSubstr("Can't parse string 1e+39"), HasSubstr("Can't parse string NaN")));
    // The log has to use a point as well. Formatting by the global locale would give 0,25.
    EXPECT_THAT(Logged("Remote value for Kept"), ElementsAre("Remote value for Kept: 0.25"));
    EXPECT_EQ(Value<FloatProperty>("Kept"), 0.25f);
    // Tiny is not in the JSON, so its small default must come through exactly and not be rounded
    // to zero on the way.
    EXPECT_EQ(Value<FloatProperty>("Tiny"), 0.00001f);
    EXPECT_EQ(Value<FloatProperty>("Point"), 1.5f);
    EXPECT_EQ(Value<FloatProperty>("Comma"), 0);
    EXPECT_EQ(Value<IntProperty>("Grouped"), 0);
    EXPECT_EQ(Value<FloatProperty>("Huge"), 0);
    EXPECT_EQ(Value<FloatProperty>("Undefined"), 0);
}

TEST_F(RemoteConfig, ADamagedFileIsKeptAsideWithOneErrorThatSaysWhereAndTheDefaults) {
    // A good file comes first. With 77 in effect, the return to the default in the first round
    // below is a visible change.
    Publish(R"({"MinLevelForInters": 77})");
    StartServices();
    const auto& minimum = Assets::Load<IntProperty>("models/ab_tests#MinLevelForInters");
    EXPECT_EQ(minimum.Value(), 77);
    // The first text is 24 characters long and lacks its closing brace, so the error points to
    // column 25, just past the end. The third is valid JSON with a usable 77, but one bad entry
    // must reject the whole file.
    const std::pair<const char*, const char*> damaged[] = {
        {R"({"MinLevelForInters": 77)", "line 1, column 25"},
        {"[]", "no JSON object but array"},
        {"{\"MinLevelForInters\": 77,\n\"x\": {}}", "\"x\" is no text, number or flag"},
    };
    const std::filesystem::path path = Application::DataPath() / "remote_config.json";
    for (const auto& [text, where] : damaged) {
        Publish(text);
        Local().productAnalytics.FetchRemoteConfig();
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(where), HasSubstr("The file is kept as"))));
        EXPECT_EQ(minimum.Value(), minimum.DefaultValue());
        // The copy must hold the damaged text unchanged, line break included.
        EXPECT_EQ(ReadWholeFile(path.string() + ".unreadable"), text);
        // Removed so that the next round can't pass on the copy left by this one.
        std::filesystem::remove(path.string() + ".unreadable");
    }
}

}  // namespace
}  // namespace game

/*
 * Checks the publisher's debug overlay: a widget that can be dragged, the panel it opens, and that
 * API keys stay out of everything the game shows or stores. The tests find and tap things by their
 * names in the content, so renaming a node there breaks them. At throws when an object is missing,
 * which is how they check that the panel is closed.
 */
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphics/label.h"
#include "game/integrations/adverts/mediation_integration.h"
#include "game/integrations/publisher/overlay/availability_label.h"
#include "tests/game/integrations/integrations_test.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class PublisherOverlay : public IntegrationsTest {
public:
    void LoadWidget() { LoadObjects("- {from: integrations/overlay/widget}"); }
};

TEST_F(PublisherOverlay, TheWidgetRemembersADragAndOpensThePanelOnATap) {
    LoadWidget();
    RunFrames();
    // The drag starts and ends on the widget, so it must not also count as a tap that opens the
    // panel.
    finger.Drag(TapPointOf("publisher_widget"), {400, 300}, 0.2f);
    EXPECT_THROW(At("publisher_panel"), Failure);

    NewRun();
    LoadWidget();
    RunFrames();
    // The position has to come from the preferences, as the widget of the first run is gone.
    EXPECT_THAT(TapPointOf("publisher_widget"), IsNear(Vec2(400, 300), 1));
    Tap("publisher_widget");
    *Larkspan::LOG = "hello";
    Tap("console_tab");
    EXPECT_FALSE(At("publisher_panel/views/info").IsActive());
    EXPECT_EQ(At<Label>("publisher_panel/views/console/log").Text(), "hello");
    Tap("clean_console");
    EXPECT_THAT(*Larkspan::LOG, IsEmpty());

    Tap("adverts_tab");
    bool available = true;
    // The callback is asked again after Initialize. It captures the flag by reference, so the
    // change below must show up on the label within a frame.
    At<AvailabilityLabel>("publisher_panel/views/adverts/banner").Initialize([&] { return available; });
    available = false;
    RunFrames();
    EXPECT_EQ(At<Label>("publisher_panel/views/adverts/banner/status").Text(), "not available");

    // Clears the stored widget position and asks the application to quit.
    Tap("reset_saves");
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_FALSE(Preferences::Has("Larkspan.DebugWidgetPositionX"));
}

TEST_F(PublisherOverlay, NoKeyReachesALogAFileOrAScreen) {
    Larkspan::SetGdprKey(1);
    // Sets a recognizable key before the host starts and turns verbose logging on, so that as much
    // as possible is written that could contain it.
    LoadObjects(
        "- {from: integrations/host, set: {./analytics:StatisticsIntegration._statisticsAndroidApiKey: PLACEHOLDER,\n"
        "     ./adverts:MediationIntegration._isVerboseLogging: true}}");
    RunSeconds(0.5f);
    Adverts().ShowInterstitial("level_end");
    MediationIntegration::ShowMediationDebugger();
    LoadObjects("- {from: integrations/overlay/panel}");
    RunFrames(2);
    // The panel tells whether a key is present but not what it is.
    EXPECT_EQ(At<Label>("publisher_panel/views/info/metrics_api_key/value").Text(), "set");
    EXPECT_EQ(At<Label>("publisher_panel/views/info/ios_product_analytics_game_key/value").Text(), "not set");

    // Collects the text of the labels, the log messages and the files under the data path into one
    // string for a single search.
    std::string everything;
    for (const Label* label : Scenes::FindComponents<Label>()) everything += label->Text();
    for (const LogMessage& message : Messages()) everything += message.text;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Application::DataPath())) {
        if (file.is_regular_file()) everything += ReadWholeFile(file.path());
    }
    // The line that must be present proves that log text was collected. Without it, the search for
    // the key would also pass on an empty string.
    EXPECT_THAT(everything, testing::AllOf(HasSubstr("SDK key: set"), testing::Not(HasSubstr("PLACEHOLDER"))));
}

}  // namespace
}  // namespace game

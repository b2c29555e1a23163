/*
 * Tests the element tree from style sheet to pixels: layout, touch coverage, rebuilding, content
 * faults, long lists and drawing. Bounds are read after LayOut, without waiting for a frame. They
 * are in points with y upwards, so the panel spans 320 to 640, while touches and picture samples
 * use pixels.
 */
#include "tests/engine/devui/document_test.h"

#include "engine/devui/elements/list_element.h"
#include "tests/support/driving/off_screen_view.h"

namespace engine {
namespace {

TEST_F(DocumentTest, RowsWrapShareSpareRoomAndSkipWhatIsHidden) {
    Element& row = Content().AddNew();
    row.AddClass("row");
    for (const char* text : {"a", "b", "c"}) row.AddNew<ButtonElement>(text).AddClass("wide");
    const std::vector<ButtonElement*> buttons = row.FindAll<ButtonElement>();
    buttons[1]->AddClass("greedy");
    LayOut();
    EXPECT_EQ(buttons[0]->Bounds(), (Rect{0, 596, 150, 44}));
    // Two buttons of 150 and a gap of 10 leave 50 of the 360 points, which the greedy one takes.
    // The third does not fit and wraps to y = 596 - 10 - 44 = 542.
    EXPECT_EQ(buttons[1]->Bounds(), (Rect{160, 596, 200, 44}));
    EXPECT_EQ(buttons[2]->Bounds(), (Rect{0, 542, 150, 44}));
    EXPECT_EQ(buttons[2]->Style().textSize, 20);

    buttons[0]->ToggleClass("hidden");
    Screen::SetMetrics({.size = {720, 1280}, .dpi = 320, .insets = {.top = 80}});
    LayOut();
    // With the first button hidden the other two share a row, 200 + 10 = 210. The inset of 80
    // pixels moves them down by 40 points, from 596 to 556.
    EXPECT_EQ(buttons[2]->Bounds(), (Rect{210, 556, 150, 44}));
    EXPECT_FALSE(ElementSurface::Locate("a"));
}

TEST_F(DocumentTest, KeepsOnlyTheTouchesOnWhatShows) {
    EXPECT_TRUE(DeviceInput::IsCovered({360, 1000}));
    // The lower half holds an element as well, but one that shows nothing, so touches there are
    // left to the game.
    EXPECT_FALSE(DeviceInput::IsCovered({360, 200}));

    Root().SetVisible(false);
    EXPECT_FALSE(DeviceInput::IsCovered({360, 1000}));
    DrawQueue queue;
    queue.Collect();
    EXPECT_TRUE(queue.Overlays().empty());
}

TEST_F(DocumentTest, EachEnablingGivesAFreshTreeEvenFromInsideAClick) {
    const Ref button = Content().AddNew<ButtonElement>("again");
    button->Clicked().Subscribe(&Root(), [] {
        // This destroys the button while its own click is still being delivered. Afterwards the
        // old reference reads as none, and Content() finds the new, empty tree.
        At("document").SetActive(false);
        At("document").SetActive(true);
    });
    Tap("again");
    EXPECT_FALSE(button);
    EXPECT_TRUE(Content().Children().empty());
}

TEST_F(DocumentTest, FaultsInContentNameTheirLine) {
    int count = 0;
    for (const char* selector : {"button", "> .a", ".a >", ".a > > .b", ".a>.b", ".", ""}) {
        const std::string path = fmt::format("bad{}", ++count);
        WriteContent(path, fmt::format("type: StyleSheet\nrules: [{{select: \"{}\"}}]", selector));
        // The rules stand on the second line of the file, which the message has to name.
        EXPECT_THAT([&] { Assets::Load(path); }, testing::ThrowsMessage<ContentFailure>(testing::HasSubstr(":2:")));
    }
    WriteContent("bad", "type: ElementTree\nelements: [{kind: Label, children: [{name: a}]}]");
    EXPECT_THROW(Assets::Load("bad"), ContentFailure);
}

TEST_F(DocumentTest, AListHasRowsOnlyForWhatShows) {
    int count = 100'000;
    int binds = 0;
    auto& list = Content().AddNew<ListElement>(
        ListSource{[&] { return count; }, [] { return std::make_unique<LabelElement>(); },
                   [&](Element& row, int index) {
                       ++binds;
                       dynamic_cast<LabelElement&>(row).SetText(fmt::format("{}{}", index, index % 2 ? "\nmore" : ""));
                   }});
    const auto row = [&](std::string_view text) {
        // Rows are created and filled during layout, so this must come before the search. The
        // search asks for shown rows because a row no longer in use may keep its old text.
        LayOut();
        return list.FindIf<LabelElement>([&](auto& label) { return label.IsShown() && label.Text() == text; });
    };
    ASSERT_TRUE(row("0"));
    EXPECT_GT(row("1\nmore")->Bounds().height, 1.5f * row("0")->Bounds().height);

    list.ScrollToEnd();
    // Index 100000 exists only from here on. A list at its end has to stay there as it grows, so
    // the new row sits on the panel's lower edge.
    ++count;
    ASSERT_TRUE(row("100000"));
    EXPECT_NEAR(row("100000")->Bounds().y, 320, 0.01f);
    EXPECT_LT(list.Children().size(), 20u);
    // Far fewer binds than the 100,001 rows prove that the jump to the end did not pass through
    // those in between.
    EXPECT_LT(binds, 200);

    finger.Drag({360, 1200}, {360, 700}, 0.2f);
    EXPECT_FALSE(row("100000"));

    count = 1;
    list.Refresh();
    ASSERT_TRUE(row("0"));
    EXPECT_NEAR(row("0")->Bounds().Max().y, 640, 0.01f);
    EXPECT_FALSE(list.CanScroll());
}

TEST_F(DocumentTest, IsDrawnOverTheGameAndClippedWhereItScrolls) {
    for (int i = 0; i < 12; ++i) Content().AddNew<ButtonElement>("");
    const Bitmap picture = OffScreenView().Capture();
    EXPECT_THAT(picture.Pixel(360, 1240), IsNear(*Content().Children()[0]->Style().background, 0.02f));
    // Twelve buttons are taller than the panel. Just below its edge at pixel 640 the picture must
    // match the empty bottom of the screen, so the overflow is cut off.
    EXPECT_EQ(picture.Pixel(360, 620), picture.Pixel(360, 10));
}

}  // namespace
}  // namespace engine

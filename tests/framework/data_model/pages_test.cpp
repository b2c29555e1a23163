/*
 * Checks how items are dealt out to pages, and how a swipe scrolls and settles on one of them.
 * Fill creates the items and hands them to the group, Swipe plays a whole drag, and Dots turns the
 * progress marks into text such as ".O.". A page is 200 wide with an offset of 50, so neighbouring
 * pages lie 250 apart, the number that the tests reckon with.
 */
#include "engine/ui/pointer/picking.h"
#include "framework/data_model/pages/page_group_scroller.h"
#include "tests/support/driving/scripted_finger.h"
#include "tests/support/engine_test.h"

namespace framework {
namespace {

struct PagesTest : EngineTest {
    PagesTest() {
        WriteContent("page", "{name: page, components: [{UiRect: {size: 200}}, GridLayout, {Page: {_grid: .}}]}");
        WriteContent("dot", "{name: dot, components: [{UiRect: {size: 10}}, Image]}");
        LoadObjects(R"(
- name: screen
  components: [Canvas]
  children:
    - name: view
      components:
        - UiRect: {size: 200}
        - Image
        - PageGroup: {_pageSource: page, _content: ./content, _offset: 50}
        - PageGroupScroller: {_pageGroup: ., _viewRect: ., _progress: ../dots}
      children: [{name: content, components: [UiRect]}]
    - name: dots
      components: [{UiRect: {size: 10, anchor: Top}}, {PageProgressPoints: {_parent: ., _pointSource: dot, _positive: {name: lit}}}]
)");
    }

    static PageGroup& Group() { return At<PageGroup>("screen/view"); }

    void Fill(int count) {
        std::vector<UiRect*> items;
        items.reserve(count);
        for (int i = 0; i < count; ++i) items.push_back(&SceneObject::Create("item").AddComponent<UiRect>());
        Group().SetContent(items);
        // Pages and their layout are read after these frames, not straight after setting the
        // content.
        RunFrames();
    }

    void Swipe(float pageSteps) {
        const auto onScreen = [](float x) { return UiPicking::LocalToScreen(At("screen/view"), {x, 0}); };
        finger.Press(onScreen(0));
        // A first move of 60 gets the drag going and comes on top of the distance asked for. With
        // 0.4 steps the finger goes to -60 and then to -160. Positive steps move it left, towards
        // later pages.
        finger.MoveTo(onScreen(-60));
        finger.MoveTo(onScreen(-60 - 250 * pageSteps));
        finger.Release();
        // Gives the content time to settle before its position is read.
        RunSeconds(1.5f);
    }

    static std::string Dots() {
        std::string dots;
        // Marks get a texture just from the sprite for the current page, so 'O' stands at that
        // page's index.
        for (const Image* dot : At("screen/dots").GetComponentsInChildren<Image>())
            dots += dot->GetTexture() ? 'O' : '.';
        return dots;
    }

    ScriptedFinger finger{[this] { RunFrames(); }};
};

TEST_F(PagesTest, ItemsFillPagesThatASwipeSettlesOn) {
    RunFrames();
    EXPECT_EQ(Dots(), "");
    Fill(10);
    std::vector<size_t> counts;
    for (const Ref<Page>& page : Group().ActivePages()) counts.push_back(page->Node().Children().ToVector().size());
    // Four items fit a page, so ten make 4, 4 and 2.
    EXPECT_EQ(counts, (std::vector<size_t>{4, 4, 2}));
    // The third page starts after two steps of 250.
    EXPECT_EQ(Group().ActivePages()[2]->Node().LocalPosition().x, 500);

    // Each swipe starts where the last one ended. 0.4 falls back to the first page and 0.6 goes on
    // to the second. From there 1.9 would pass the end and stops at the third, and -2.9 stops at
    // the first.
    const std::pair<float, std::string> swipes[] = {{0.4f, "O.."}, {0.6f, ".O."}, {1.9f, "..O"}, {-2.9f, "O.."}};
    for (const auto& [steps, dots] : swipes) {
        Swipe(steps);
        EXPECT_EQ(Dots(), dots) << steps;
        // The content moves against the page index: with the mark at index 2 it lies at -500.
        EXPECT_NEAR(Group().ContentRect().AnchoredPosition().x, -250.0f * dots.find('O'), 0.1f);
    }
}

TEST_F(PagesTest, ASinglePageDoesNotMove) {
    // Three items fit on one page, so there is nowhere to scroll to.
    Fill(3);
    finger.Press(UiPicking::ScreenPointOf(At("screen/view")));
    finger.SlideTo({10, 480}, 0.2f);
    EXPECT_EQ(Group().ContentRect().AnchoredPosition(), Vec2(0));
}

}  // namespace
}  // namespace framework

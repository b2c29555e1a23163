/*
 * Gives tests a loaded document with a style sheet, a scrolling panel and a finger that taps
 * elements by name. The constructor sets the screen first, then writes the sheet and the tree, and
 * finally loads an object that refers to them. Tests add elements to Content() and read positions
 * after LayOut() or a frame.
 */
#pragma once

#include "engine/devui/element_document.h"
#include "engine/platform/screen.h"
#include "tests/support/driving/scripted_finger.h"
#include "tests/support/driving/tap_point.h"
#include "tests/support/engine_test.h"

namespace engine {

/// A document with a panel over the upper half of a screen of 360 by 640 points, at two pixels a point.
class DocumentTest : public EngineTest {
protected:
    DocumentTest() {
        Screen::SetMetrics(ScreenMetrics::PhoneLike({720, 1280}));
        // Both halves grow by 1 and so split the height equally; expected positions in the tests
        // rest on that.
        WriteContent("sheet", R"(
type: StyleSheet
rules:
  - {select: ".root > .half", grow: 1}
  - {select: "#Panel", background: "#10141fff", textSize: 20}
  - {select: .row, flow: WrappingRow, gap: 10}
  - {select: "#Panel .wide", minWidth: 150}
  - {select: .wide.greedy, grow: 1}
  - {select: .hidden, hidden: true}
)");
        WriteContent("tree", R"(
type: ElementTree
styleSheets: [sheet]
elements:
  - {name: Panel, classes: [half], children: [{kind: Scroll, name: Content}]}
  - {classes: [half]}
)");
        LoadObjects("[{name: document, components: [{ElementDocument: {tree: tree}}]}]");
    }

    // Looked up anew on each call, because enabling the document again replaces its tree and would
    // leave a stored reference dangling.
    static Element& Root() { return At<ElementDocument>("document").Root(); }
    static Element& Content() { return *Root().Find("Content"); }
    static void LayOut() { dynamic_cast<ElementSurface&>(*Root().Parent()).LayOut(); }
    void Tap(std::string_view name) { finger.Tap(TapPointOf(name)); }

    /// Counts the button's clicks in `clicks`.
    ButtonElement& Counted(ButtonElement& button) {
        // The button owns its own subscription, so no separate owner has to be kept alive.
        button.Clicked().Subscribe(&button, [this] { ++clicks; });
        return button;
    }

    // The finger advances the engine through this callback, so its gestures take effect over real
    // frames.
    ScriptedFinger finger{[this] { RunFrames(); }};
    int clicks = 0;
};

}  // namespace engine

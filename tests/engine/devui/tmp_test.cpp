/*
 * Builds a crowded developer panel, saves a picture of it and prints the time one layout takes. An
 * extra style sheet is added first, then foldouts, rows, an open dropdown and a long list, with
 * immediate controls drawn on top. Its results are the picture and the printed time, not
 * expectations.
 */
#include "engine/devui/elements/dropdown_element.h"
#include "engine/devui/elements/toggle_element.h"
#include "engine/devui/elements/list_element.h"
#include "engine/devui/immediate_gui.h"
#include "engine/base/stopwatch.h"
#include "tests/engine/devui/document_test.h"
#include "tests/support/driving/off_screen_view.h"
namespace engine {
TEST_F(DocumentTest, Look) {
 Screen::SetMetrics(ScreenMetrics::PhoneLike({540,960}));
 WriteContent("s2", R"(
type: StyleSheet
rules:
  - {select: "#Panel", grow: 4, background: "#10141fee", textSize: 15, padding: 8, gap: 6}
  - {select: "#Content", gap: 6}
  - {select: .row, flow: WrappingRow, gap: 6}
  - {select: .row > .button, grow: 1}
  - {select: .foldout, padding: 4, borderColor: "#ffffff30", radius: 10}
  - {select: .chosen, background: "#2a7fff"}
)");
 Root().AddStyleSheet(Assets::Load<StyleSheet>("s2"));
 auto& f=Content().AddNew<FoldoutElement>("Level"); f.Content().AddNew<ButtonElement>("Reload");
 auto& r=f.Content().AddNew(); r.AddClass("row"); for(auto t:{"Kill mobs","Skip platform","Complete level","<",">"}) r.AddNew<ButtonElement>(t); r.AddNew<LabelElement>("Level");
 auto& r2=f.Content().AddNew(); r2.AddClass("row"); r2.AddNew<ToggleElement>("Player invinciblity",true); r2.AddNew<ToggleElement>("Off");
 // Opened directly, so the picture shows the choices without a tap.
 Content().AddNew<DropdownElement>("Skin",std::vector<std::string>{"one","two"},1).SetOpen(true);
 for(int i=0;i<6;++i)Content().AddNew<FoldoutElement>("Closed").SetOpen(false);
 // The list goes into the panel beside the scrolling content, not inside it. The cast relies on
 // the source above it creating nothing but labels.
 Root().Find("Panel")->AddNew<ListElement>(ListSource{[]{return 100;},[]{return std::make_unique<LabelElement>();},[](Element& e,int i){static_cast<LabelElement&>(e).SetText(fmt::format("<color={}>[14:03:07 W] \"Message {} which is quite long and so must wrap onto a new line\"\n</color>",i%2?"red":"yellow",i));}}).ScrollToEnd();
 // The subscription is tied to this local object, which has to live until the picture is taken.
 Trackable o; ImmediateGui::Pass().Subscribe(&o,[](ImmediateGui& g){g.Button({50,1660,800,100},"Load next",{36});g.Label({50,1770,800,100},"Loaded level scene: level_01",{36});});
 RunFrames(); OffScreenView v; v.Capture().WritePng("/tmp/devui.png");
 // Toggling a class changes the tree's styling before each layout. For 200 rounds, seconds * 1000
 // / 200 gives milliseconds per round, hence the factor 5.
 auto w=Stopwatch::StartNew(); for(int i=0;i<200;++i){Content().ToggleClass("x");LayOut();} fmt::print("layout ms {}\n",w.ElapsedSeconds()*5);
}}

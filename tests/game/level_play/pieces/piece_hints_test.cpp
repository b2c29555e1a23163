/*
 * Checks the hints on levers and drones in two ways. One test plays a small level and watches the
 * hint canvases go on and off with the fight; the other builds the scenes listed under levels and
 * counts the hinted pieces in each section.
 */
#include "engine/content/content_files.h"
#include "engine/content/content_loader.h"
#include "game/level_play/pieces/activate_lever.h"
#include "game/level_play/pieces/drone.h"
#include "game/level_play/sections/level_section.h"
#include "tests/game/level_play/sections/level_test.h"

namespace game {
namespace {

class PieceHintsTest : public LevelTest {
protected:
    void SetUp() override {
        // The hinted pieces stand in a, whose only enemy is a1, so a single kill clears their
        // section; b gives a something to lead to.
        BootLevel(R"(
  - name: a
    from: level/section
    set: {LevelSection._startSection: true, SectionTransition._connectedSection: /b}
    children:
      - {from: level/kit/platform}
      - {name: lever, from: pieces/lever, position: [-2, 0, 8]}
      - {name: drone, from: pieces/drone, position: [2, 3.5, 10]}
      - {name: a1, from: characters/robot, position: [0, 0, 11]}
  - name: b
    from: level/section
    position: [4, 1, 21]
    children: [{from: level/kit/platform}, {name: b1, from: characters/robot, position: [0, 0, 11]}]
)");
    }

    static bool Shows(std::string_view hint) { return At(hint).IsActive(); }
};

// A hint stands for something worth roping now: not before its section's fight, and not once the section is cleared.
TEST_F(PieceHintsTest, ShowOnlyWhileTheirSectionFights) {
    constexpr std::string_view kHints[] = {"a/lever/arm/world_hint/canvas", "a/drone/model/world_hint/canvas"};
    for (const std::string_view hint : kHints) EXPECT_FALSE(Shows(hint)) << hint;

    BeginLevel();
    ASSERT_TRUE(RunUntilActive("a"));
    for (const std::string_view hint : kHints) EXPECT_TRUE(Shows(hint)) << hint;

    Kill({"a1"});
    // Two frames are all the hints get, so they must go out with the clearing of the section and
    // not on arrival in b.
    RunFrames(2);
    for (const std::string_view hint : kHints) EXPECT_FALSE(Shows(hint)) << hint;
}

using ShippedLevels = EngineTest;

// Two hints at once leave a newcomer guessing which to tap, so each section of a shipped level hints one piece at most.
TEST_F(ShippedLevels, HintOnePieceASectionAtMost) {
    for (const std::string& path : ContentFiles::Current().List("levels")) {
        // Files of another kind are passed over, since BuildScene is meant for scenes only.
        if (ContentFiles::KindOf(ContentFiles::Current().Parse(path)) != FileKind::Scene) continue;
        SceneObject& level = ContentLoader::Current().BuildScene(path);
        // Inactive objects are searched too, so a piece that starts switched off still counts.
        for (const LevelSection* section : level.GetComponentsInChildren<LevelSection>(Search::IncludeInactive)) {
            // Drones and levers share one count: one hinted drone and one hinted lever make 2,
            // which fails.
            int hinted = 0;
            for (const Drone* drone : section->Node().GetComponentsInChildren<Drone>(Search::IncludeInactive))
                hinted += bool(drone->Tutorial());
            for (const ActivateLever* lever :
                 section->Node().GetComponentsInChildren<ActivateLever>(Search::IncludeInactive))
                hinted += bool(lever->Tutorial());
            EXPECT_LE(hinted, 1) << path << ": " << section->Node().Name();
        }
        // Destroyed at once, so that levels do not pile up while the loop goes on.
        DestroyNow(level);
    }
}

}  // namespace
}  // namespace game

/*
 * Boots the game into a level that a test writes as text, and gives short ways to drive and read
 * it. BootLevel writes the content files, starts the game and waits for the level to load; nothing
 * fights until BeginLevel raises LevelStarted. From there a test kills robots by name and waits
 * for a section to become active or for the level to complete. The static helpers look things up
 * in the running game, so they need a booted level.
 */
#pragma once

#include "engine/platform/screen.h"
#include "framework/scene_flow/world_graph_manager.h"
#include "game/fighters/character/damagable_character.h"
#include "game/level_play/player/player.h"
#include "game/level_play/sections/level_section.h"
#include "game/level_play/sections/sections_manager.h"
#include "tests/support/driving/scripted_finger.h"
#include "tests/support/engine_test.h"

namespace game {

/// The whole game, booted into a level that the test writes.
class LevelTest : public EngineTest {
public:
    /// Sections a, b and c in a row, with robots named after them: a1, a2, b1 and c1.
    static constexpr std::string_view kThreeSections = R"(
  - name: a
    from: level/section
    set: {LevelSection._startSection: true, SectionTransition._connectedSection: /b}
    children:
      - {from: level/kit/platform}
      - {name: a1, from: characters/robot, position: [-1, 0, 11]}
      - {name: a2, from: characters/robot, position: [1, 0, 11]}
  - name: b
    from: level/section
    position: [4, 1, 21]
    rotation: [0, 30, 0]
    set: {SectionTransition._connectedSection: /c}
    children: [{from: level/kit/platform}, {name: b1, from: characters/robot, position: [0, 0, 11]}]
  - name: c
    from: level/section
    position: [14, 1, 42]
    children: [{from: level/kit/platform}, {name: c1, from: characters/robot, position: [0, 0, 11]}]
)";

    /// With the level's base and nothing of its screens, so that only the test starts it.
    void BootLevel(std::string_view sections, std::string_view screens = "{name: screens}") {
        // Written before Start, so that the boot finds these files.
        WriteContent("screens/level_screens", screens);
        WriteContent("scenes/main", "objects: [{from: player/camera}]");
        // The sections are pasted straight after the base entry, so the text has to begin with a
        // line break and indent its items by two spaces. Doubled braces are fmt's escape for
        // single ones.
        WriteContent("levels/level_01", fmt::format("objects:\n  - {{from: level/base}}{}", sections));
        Start(kBootScene);
        // A failed ASSERT leaves only this function; the calling test carries on.
        ASSERT_TRUE(RunUntil([] { return WorldGraphManager::Level->Loaded(); }));
        RunFrames(5);
    }

    static DataModelEvent<>& GameEvent(std::string_view name) {
        return Assets::Load<DataModelEvent<>>(fmt::format("models/game_events#{}", name));
    }
    // The member is written as file#member, and T has to be the property's own type: int for
    // kills, float for progress.
    template <class T>
    static T ValueOf(std::string_view member) {
        return Assets::Load<DataModelProperty<T>>(std::string(member)).Value();
    }

    static void BeginLevel() { GameEvent("LevelStarted").Invoke(); }
    static Player& ThePlayer() { return *Player::Instance().Value(); }
    static DamagableCharacter& Robot(std::string_view name) {
        return Scenes::FindObject(name)->RequireComponent<DamagableCharacter>();
    }
    // No frame runs between the kills, so all the named robots die at the same moment of the
    // simulation.
    static void Kill(std::initializer_list<std::string_view> robots) {
        for (const std::string_view name : robots) Robot(name).TakeDamage(Damage::Infinity());
    }
    static int Kills() { return ValueOf<int>("models/play#LevelKills"); }
    static int CompletedLevels() { return ValueOf<int>("models/levels#CompletedLevelsCount"); }

    bool RunUntilActive(std::string_view section, float seconds = 10) {
        return RunUntil([&] { return At<LevelSection>(section).Active(); }, seconds);
    }
    bool RunUntilCompleted(float seconds = 20) {
        // Compares with exactly 1, so it suits a test that completes one level.
        return RunUntil([] { return CompletedLevels() == 1; }, seconds);
    }

    // Gestures advance the game through this callback, so a tap or drag takes simulated time.
    ScriptedFinger finger{[this] { RunFrames(); }};
};

}  // namespace game

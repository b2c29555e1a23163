#include <set>
#include <string>
#include <vector>

#include "engine/base/failure.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "framework/scene_flow/world_graph_manager.h"
#include "game/level_play/sections/sections_manager.h"
#include "tests/playtest/bot/bot.h"
#include "tests/playtest/bot/screens.h"
#include "tests/playtest/command.h"

namespace playtest {

namespace {

using namespace game;

constexpr float kSecondsToWin = 180;
constexpr float kSecondsBetweenLooks = 0.25f;
constexpr int kMaxLevel = 100000;

/// What leads from any screen towards a level under way, in order of preference.
constexpr std::string_view kWaysToStart[] = {"consent_accept", "close", "tap_to_start"};
/// What leads from a result menu to the next level, declining every offer on the way.
constexpr std::string_view kWaysToNextLevel[] = {"no_thanks", "next", "retry"};

/// Null unless a level has been started, and is neither won nor lost.
SectionsManager* LevelUnderWay() {
    auto* level = Scenes::FindComponent<SectionsManager>();
    const Ref<Player> player = Player::Instance().Value();
    return level && level->IsLevelStarted() && !level->IsLevelCompleted() && player && !player->Dead() ? level
                                                                                                       : nullptr;
}

void Start(Playthrough& play) {
    const double deadline = Time::UnscaledNow() + Playthrough::kPatienceSeconds;
    while (!LevelUnderWay()) {
        if (Time::UnscaledNow() > deadline) throw Failure("Waited in vain for a level to start");
        play.Wait(kSecondsBetweenLooks);
        // A result menu or a second chance left from earlier play leads on through a level of its own choosing.
        if (!CloseAdvert(play) && !TapFirstOf(play, kWaysToStart)) TapFirstOf(play, kWaysToNextLevel);
    }
}

void Win(Playthrough& play) {
    const Ref<SectionsManager> level = LevelUnderWay();
    if (!level) throw Failure("No level is under way");
    const Ref<Player> player = Player::Instance().Value();
    const double deadline = Time::UnscaledNow() + kSecondsToWin;
    for (Bot bot(play, *player); !level->IsLevelCompleted();) {
        const Ref<LevelSection> section = LevelSection::ActiveSection();
        const std::string place = section ? "in section " + section->Name() : "between sections";
        if (player->Dead()) throw Failure("The player died {}", place);
        if (Time::UnscaledNow() > deadline) throw Failure("Time ran out {}", place);
        if (!CloseAdvert(play)) bot.Act();
    }
}

/// Taps through the result menus until another level, or the same one again, has loaded.
void Next(Playthrough& play) {
    const Ref<Scene> previous = WorldGraphManager::Level->Scene();
    const double deadline = Time::UnscaledNow() + Playthrough::kPatienceSeconds;
    while (!WorldGraphManager::Level->Loaded() || WorldGraphManager::Level->Scene() == previous) {
        if (Time::UnscaledNow() > deadline) throw Failure("Waited in vain for the next level");
        play.Wait(kSecondsBetweenLooks);
        // Nothing is tapped while the level is changing.
        if (previous && WorldGraphManager::Level->Scene() == previous && !CloseAdvert(play))
            TapFirstOf(play, kWaysToNextLevel);
    }
}

/// Starts, wins and leaves level after level, as a player who declines every offer would, until the graph comes round
/// to a level that was won already. Every level of the graph must have been won on the way.
void Campaign(Playthrough& play) {
    std::set<std::string> won;
    for (;;) {
        Start(play);
        won.insert(WorldGraphManager::Level->Handle()->GUID());
        Win(play);
        Next(play);
        if (won.contains(WorldGraphManager::Level->Handle()->GUID())) break;
    }
    const WorldGraph& graph = WorldGraphManager::CurrentManagerWithException().CurrentGraph();
    for (const SceneHandle* level : graph.GetAllSceneHandles())
        if (!won.contains(level->GUID())) throw Failure("The campaign came round without reaching {}", level->GUID());
    fmt::print("Won {} levels, then came round to {}\n", won.size(), WorldGraphManager::Level->Handle()->GUID());
}

void LoadLevel(Playthrough& play, int number) {
    play.WaitUntil([] { return WorldGraphManager::Level->Loaded(); }, "the level that is loading");
    WorldGraphManager& manager = WorldGraphManager::CurrentManagerWithException();
    const std::vector<SceneHandle*> levels = manager.CurrentGraph().GetAllSceneHandles();
    if (std::cmp_greater(number, levels.size())) throw Failure("There are only {} levels", levels.size());

    SceneHandle& level = *levels[static_cast<size_t>(number - 1)];
    const Ref<Scene> previous = WorldGraphManager::Level->Scene();
    manager.Data().CompletedLevelsCount.SetValue(number - 1);
    manager.Data().NextLevelGUID.SetValue(level.GUID());
    play.WaitUntil([&] { return manager.LoadLevel(level); }, "the last load to end");
    play.WaitUntil([&] { return !previous && WorldGraphManager::Level->Loaded(); }, "the level");
}

Step ReadLevel(Arguments& arguments) {
    return [number = arguments.Integer(1, kMaxLevel)](Playthrough& play) { LoadLevel(play, number); };
}

const Command kStart{"start", [](Arguments&) -> Step { return &Start; }};
const Command kWin{"win", [](Arguments&) -> Step { return &Win; }};
const Command kNext{"next", [](Arguments&) -> Step { return &Next; }};
const Command kLevel{"level", &ReadLevel};
const Command kCampaign{"campaign", [](Arguments&) -> Step { return &Campaign; }};

}  // namespace

}  // namespace playtest

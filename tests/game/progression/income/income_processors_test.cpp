/*
 * Raises the game's own events by hand and checks what the income rules pay and which popups they
 * queue. A raised event reaches the observer built by Observe, which adds to the LevelMoney asset
 * and puts popups into a queue held by IncomeProcessorsUI. The tests read both, and TakePopups
 * empties the queue so that one step's popups do not show up in the next. The last two tests leave
 * the observer out: one feeds the queue straight to the HUD list, the other checks
 * PopupData::Combine alone.
 */
#include <gmock/gmock.h>

#include "framework/data_model/members/member_types.h"
#include "game/fighters/character/damagable_character.h"
#include "game/fighters/equipment/detachable_equipment.h"
#include "game/fighters/glider/grenade.h"
#include "game/fighters/hostage/hostage.h"
#include "game/fighters/rope/connection.h"
#include "game/progression/income/income_processors_observer.h"
#include "game/progression/income/income_processors_ui.h"
#include "tests/support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kRegular = "{type: RegularDeathProcessor, _income: 10, _popupText: 'kill '}";
constexpr std::string_view kHeadshot = "{type: HeadshotDeathProcessor, _income: 5, _popupText: 'head '}";
constexpr std::string_view kGrenade = "{type: GrenadeKillProcessor, _income: 20, _popupText: 'boom '}";
constexpr std::string_view kRobotKill =
    "{type: TeamDeathProcessor, _targetTeam: teams/robots, _income: 7, _popupText: 'clash '}";

class IncomeProcessorsTest : public GameTest {
protected:
    // Builds one observer with the given damage rules in the given order, next to two generic
    // rules that are always there. The order matters, because a merging rule takes in only popups
    // queued ahead of its own.
    void Observe(std::string_view damageRules, bool collapse = true) {
        LoadObjects(
            fmt::format("\n- name: observers\n"
                        "  components: [GameObserversManager: {{_gameEvents: models/game_events}}]\n"
                        "  children:\n"
                        "    - name: income\n"
                        "      components:\n"
                        "        - IncomeProcessorsObserver:\n"
                        "            _levelMoney: models/player#LevelMoney\n"
                        "            _allMoney: models/player#AllMoney\n"
                        "            _collapsePopups: {}\n"
                        "            _damageProcessors: [{}]\n"
                        "            _genericIncomeProcessors:\n"
                        "              - {{type: CharacterEquipmetProcessor, _income: 3, _popupText: 'off '}}\n"
                        "              - {{type: HostageProcessor, _income: 25, _popupText: 'saved '}}\n",
                        collapse, damageRules));
        // The property is a shared asset, so money from an earlier Observe in the same test would
        // otherwise count towards this one.
        LevelMoney().SetValue(0);
    }

    static IntProperty& LevelMoney() { return Assets::Load<IntProperty>("models/player#LevelMoney"); }
    static IntProperty& AllMoney() { return Assets::Load<IntProperty>("models/player#AllMoney"); }

    /// What the queue holds, as "text+amount", and empties it.
    static std::vector<std::string> TakePopups() {
        std::vector<std::string> shown;
        for (const PopupData& popup : IncomeProcessorsUI::QueuedPopups())
            shown.push_back(fmt::format("{}{}", popup.Prefix, popup.Income));
        IncomeProcessorsUI::ClearQueue();
        return shown;
    }

    static void Hit(bool kills, bool critical, Ref<Component> agent = nullptr) {
        Damage damage{50, false, Vec3(0), nullptr, critical};
        damage.Agent = agent;
        DamagableCharacter::sDamaged->Raise(DamageResult(true, damage, kills, nullptr));
    }
};

TEST_F(IncomeProcessorsTest, AHitThatDoesNotKillPaysNothingAndNotifiesNobody) {
    Observe(fmt::format("{}, {}", kRegular, kHeadshot));
    Trackable listener;
    int notified = 0;
    // Subscribed after Observe, so that its reset of the money is not counted. A hit that pays
    // nothing must not raise the event even with the value unchanged.
    LevelMoney().VoidValueChanged().Subscribe(&listener, [&] { ++notified; });
    Hit(false, true);
    EXPECT_EQ(LevelMoney().Value(), 0);
    EXPECT_EQ(notified, 0);
    EXPECT_THAT(TakePopups(), IsEmpty());
}

// With collapsing on, a headshot listed after the kill takes in its popup and shows the sum under
// its own text: kill 10 and head 5 become head 15. Listed first, the headshot finds nothing to
// take in, and the regular rule does not merge, so both popups stay. The money is 15 in either
// order, since merging touches popups only.
TEST_F(IncomeProcessorsTest, AnOverridingRuleTakesInOnlyThePopupsBeforeIt) {
    struct Case {
        std::string rules;
        bool collapse;
        bool critical;
        int money;
        std::vector<std::string> popups;
    };
    const std::vector<Case> cases = {
        {fmt::format("{}, {}", kRegular, kHeadshot), true, false, 10, {"kill 10"}},
        {fmt::format("{}, {}", kRegular, kHeadshot), true, true, 15, {"head 15"}},
        {fmt::format("{}, {}", kRegular, kHeadshot), false, true, 15, {"kill 10", "head 5"}},
        {fmt::format("{}, {}", kHeadshot, kRegular), true, true, 15, {"head 5", "kill 10"}},
        // Nobody dealt the hit, and a rule without a team pays for that.
        {fmt::format("{}, {}", kRegular, kRobotKill), true, false, 10, {"kill 10"}},
        {fmt::format("{}, {{type: TeamDeathProcessor, _income: 7, _popupText: 'nobody '}}", kRegular),
         true,
         false,
         17,
         {"nobody 17"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.rules);
        Observe(test.rules, test.collapse);
        Hit(true, test.critical);
        EXPECT_EQ(LevelMoney().Value(), test.money);
        EXPECT_EQ(TakePopups(), test.popups);
        // The old observer has to be gone before the next Observe, or both would pay for the same
        // hit.
        Destroy(At("observers"));
        RunFrames();
    }
}

TEST_F(IncomeProcessorsTest, AGrenadeHeadshotPaysThreeRulesInOnePopup) {
    LoadObjects("[{from: pieces/grenade, name: grenade}]");
    // Each later rule takes in the popup before it: kill 10 becomes head 15, then boom 35.
    Observe(fmt::format("{}, {}, {}", kRegular, kHeadshot, kGrenade));
    Hit(true, true, &At<Grenade>("grenade"));
    EXPECT_EQ(LevelMoney().Value(), 35);
    EXPECT_THAT(TakePopups(), ElementsAre("boom 35"));
}

TEST_F(IncomeProcessorsTest, GenericRulesPayEachTimeAndNeverMergeUntilTheObserverGoes) {
    LoadObjects(
        "[{from: pieces/cage, name: cage, position: [0, 0, 8]}, "
        "{from: characters/helmeted_robot, name: robot, position: [3, 0, 8]}]");
    Hostage& hostage = *Scenes::FindComponent<Hostage>();
    DetachableEquipment& helmet = *Scenes::FindComponent<DetachableEquipment>();
    Observe(kRegular);

    DetachableEquipment::sDetached->Raise(helmet, ConnectedPoint{});
    DetachableEquipment::sDetached->Raise(helmet, ConnectedPoint{});
    Hostage::sSaved->Raise(hostage);
    EXPECT_EQ(LevelMoney().Value(), 31);
    EXPECT_THAT(TakePopups(), ElementsAre("off 3", "off 3", "saved 25"));

    // Raising the same events again after the observer is destroyed shows that it no longer
    // listens.
    Destroy(At("observers"));
    RunFrames();
    Hostage::sSaved->Raise(hostage);
    DetachableEquipment::sDetached->Raise(helmet, ConnectedPoint{});
    EXPECT_EQ(LevelMoney().Value(), 31);
    EXPECT_THAT(TakePopups(), IsEmpty());
}

TEST_F(IncomeProcessorsTest, TheLevelsMoneyJoinsThePlayersBeforeCompletionAndStopsAtTheLargestInt) {
    Observe(kRegular);
    AllMoney().SetValue(1000);
    auto& observer = At<IncomeProcessorsObserver>("observers/income");
    Hit(true, false);
    // Completion adds the level's 10 to the player's 1000 but leaves LevelMoney alone, so a second
    // call adds the 10 again. It is OnBeforeLevelLoad that sets it back to 0.
    observer.OnBeforeLevelCompletion();
    EXPECT_EQ(AllMoney().Value(), 1010);
    EXPECT_EQ(LevelMoney().Value(), 10);

    // Only 5 fit below the limit and the level brings 10, so the sum stops at the largest int
    // instead of overflowing.
    AllMoney().SetValue(std::numeric_limits<int>::max() - 5);
    observer.OnBeforeLevelCompletion();
    EXPECT_EQ(AllMoney().Value(), std::numeric_limits<int>::max());
    LevelMoney().SetValue(std::numeric_limits<int>::max() - 1);
    Hit(true, false);
    EXPECT_EQ(LevelMoney().Value(), std::numeric_limits<int>::max());

    observer.OnBeforeLevelLoad();
    EXPECT_EQ(LevelMoney().Value(), 0);
    TakePopups();
}

TEST_F(IncomeProcessorsTest, ThePopupListShowsFourAtATimeNewestLastAndLetsTheRestWait) {
    LoadObjects("- {name: screen, components: [Canvas], children: [{from: screens/hud/play_hud, active: true}]}");
    SceneObject& list = At("screen/play_hud/safe/popups");
    const auto shown = [&] {
        std::vector<std::string> texts;
        for (const IncomeEntryUI* entry : list.GetComponentsInChildren<IncomeEntryUI>())
            texts.push_back(entry->Node().Find("text")->GetComponent<Label>()->Text());
        return texts;
    };
    for (int popup = 1; popup <= 6; ++popup) IncomeProcessorsUI::EnqueuePopup({popup == 1 ? "" : "n", popup * 10});
    RunFrames();
    EXPECT_THAT(shown(), ElementsAre("10", "n20", "n30", "n40"));
    EXPECT_EQ(IncomeProcessorsUI::QueuedPopups().size(), 2);
    RunSeconds(1.5f);
    EXPECT_THAT(shown(), ElementsAre("n50", "n60"));

    // Queued but not yet drawn when the HUD is switched off, this popup has to wait in the queue.
    // The entries already on show are dropped instead, so only late1 appears once the HUD is back.
    IncomeProcessorsUI::EnqueuePopup({"late", 1});
    At("screen/play_hud").SetActive(false);
    RunFrames();
    EXPECT_THAT(shown(), IsEmpty());
    EXPECT_EQ(IncomeProcessorsUI::QueuedPopups().size(), 1);
    At("screen/play_hud").SetActive(true);
    RunFrames();
    EXPECT_THAT(shown(), ElementsAre("late1"));
}

TEST(PopupDataTest, CombinesToTheLastTextAndTheSumWithinInt) {
    EXPECT_EQ(PopupData::Combine({}).Prefix, "");
    EXPECT_EQ(PopupData::Combine({}).Income, 0);
    // 5 plus the largest int would overflow, so the sum stays at the limit while the text comes
    // from the last popup.
    const std::vector<PopupData> popups{{"a", 5}, {"b", std::numeric_limits<int>::max()}};
    EXPECT_EQ(PopupData::Combine(popups).Prefix, "b");
    EXPECT_EQ(PopupData::Combine(popups).Income, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace game

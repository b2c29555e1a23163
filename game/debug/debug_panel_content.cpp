/*
 * Fills the debug panel with sections of buttons and carries out what they do to the player, the
 * level, the items and the currencies. `PopulateContent` builds the sections, and the button
 * callbacks read the game state when pressed. Completing a level is a chain: a static flag stays
 * set while each ended transition skips the next platform, until a level load clears it. That
 * chain and the invincibility toggle depend on the subscriptions made in `OnEnable`.
 */
#include "game/debug/debug_panel_content.h"

#include "framework/data_model/values/clamping.h"
#include "framework/scene_flow/world_graph_manager.h"
#include "game/fighters/character/damagable_character.h"
#include "game/fighters/damage/default_damage_dealer.h"
#include "game/fighters/melee/enemy.h"
#include "game/integrations/adverts/ads_manager.h"
#include "game/integrations/adverts/mediation_integration.h"
#include "game/level_play/player/player.h"
#include "game/level_play/sections/level_section.h"
#include "game/level_play/sections/sections_manager.h"
#include "game/level_play/weapon/player_weapon_controller.h"
#include "game/progression/items/saves/saving_extentions.h"

namespace game {
namespace {

const RegisterTypes<DebugPanelContent> kTypes;

using Group = ContentProvider::Group;

constexpr GroupOptions kSection = GroupOptions::Vertical | GroupOptions::Expandable;
constexpr GroupOptions kRow = GroupOptions::Horizontal | GroupOptions::Borderless;

void DestroyRopes() {
    const Ref<Player> player = Player::Instance().Value();
    auto* weapons = player ? player->Owner()->Modules().Get<PlayerWeaponController>() : nullptr;
    if (weapons) weapons->DestoryActiveConnections();
}

// Infinite damage has to get through, so invincibility is lifted for the hit and then put back as
// it was. Both changes also reach the toggle through its subscription.
void KillPlayer() {
    const Ref<Player> player = Player::Instance().Value();
    if (!player) return;
    const bool wasInvincible = Player::Invincible().Value();
    Player::Invincible().SetValue(false);
    player->TakeDamage({kInfinity, true, Vec3(0), DefaultDamageDealer::Instance(), false});
    Player::Invincible().SetValue(wasInvincible);
}

void AddIntegrations(DebugPanel& panel) {
    const Group section(panel, GroupOptions::Expandable, "Integrations", false);
    panel.AddButton("Mediation debugger", &MediationIntegration::ShowMediationDebugger);
    panel.AddButton(
        "Request inter", +[] { IntegrationInstance<AdsManager>::Instance()->ShowInterstitial("debug_panel"); });
}

void AddLevel(DebugPanel& panel) {
    const Group section(panel, kSection, "Level", false);
    panel.AddButton("Reload", &WorldGraphManager::TryReloadLevel);
    {
        // A group lasts as long as its variable, so the braces end this row before the next one
        // opens.
        const Group row(panel, kRow);
        panel.AddButton("Kill mobs", &DebugPanelContent::KillMobs);
        panel.AddButton(
            "Skip platform", +[] { DebugPanelContent::SkipPlatform(false); });
        panel.AddButton(
            "Complete level", +[] { DebugPanelContent::SkipPlatform(true); });
    }
    const Group row(panel, kRow);
    panel.AddButton("<", &WorldGraphManager::TryLoadPreviousLevel);
    panel.AddLabel("Level");
    panel.AddButton(">", &WorldGraphManager::TryLoadNextLevel);
}

}  // namespace

void DebugPanelContent::Describe(TypeBuilder<DebugPanelContent>& type) {
    type.Field("_itemsSave", &DebugPanelContent::_itemsSave);
    type.Field("_itemsOpeningSave", &DebugPanelContent::_itemsOpeningSave);
    type.Field("_allMoney", &DebugPanelContent::_allMoney);
    type.Field("_keys", &DebugPanelContent::_keys);
}

void DebugPanelContent::OnEnable() {
    Player::Invincible().VoidValueChanged().Subscribe(this, &DebugPanelContent::ShowInvincibility);
    // Goes on with a requested level completion: each transition that ends kills the next
    // section's enemies, which leads to the next transition. While this content is disabled, the
    // chain does not continue.
    SectionsManager::TransitionEnded->Subscribe(this, [] {
        if (*_levelCompletedRequested) SkipPlatform(true);
    });
    // Without this, the request would carry over and skip through the newly loaded level as well.
    WorldGraphManager::Level->BeforeLoad.Subscribe(this, [](auto&&...) { *_levelCompletedRequested = false; });
}

// The subscriptions were made under `this`, so the same key removes them, including the lambdas,
// which have no name to remove them by.
void DebugPanelContent::OnDisable() {
    Player::Invincible().VoidValueChanged().UnsubscribeAll(this);
    SectionsManager::TransitionEnded->UnsubscribeAll(this);
    WorldGraphManager::Level->BeforeLoad.UnsubscribeAll(this);
}

void DebugPanelContent::PopulateContent(DebugPanel& panel) {
    AddIntegrations(panel);
    AddLevel(panel);
    AddMisc(panel);
    AddItems(panel);
    AddCurrencies(panel);
}

void DebugPanelContent::AddMisc(DebugPanel& panel) {
    const Group section(panel, kSection, "Misc", false);
    {
        const Group row(panel, kRow);
        panel.AddButton("Destroy ropes", &DestroyRopes);
    }
    const Group row(panel, kRow);
    // Kept so that `ShowInvincibility` can correct the toggle when the value changes elsewhere.
    _playerInvinciblityToggle = panel.AddToggle(
        "Player invinciblity", Player::Invincible().Value(),
        +[](bool invincible) { Player::Invincible().SetValue(invincible); });
    panel.AddButton("Kill player", &KillPlayer);
}

// The forwarding reference takes the result of a query directly, even a temporary one.
template <class Items>
void DebugPanelContent::SetItemsOpenedState(Items&& items, bool state) {
    for (Item& item : items) SavingExtentions::SetOpenedState(item, state);
}

void DebugPanelContent::AddItems(DebugPanel& panel) {
    const Group section(panel, kSection, "Items", false);
    panel.AddButton("Open current item", {this, &DebugPanelContent::OpenCurrentItem});
    // The query runs on each press, so it covers the items the save holds at that moment and not
    // those from when the panel was built.
    panel.AddButton("Open All", {this, [this] { SetItemsOpenedState(_itemsSave->QueryAll<Item>(), true); }});
    panel.AddButton("Close All", {this, [this] { SetItemsOpenedState(_itemsSave->QueryAll<Item>(), false); }});
}

void DebugPanelContent::AddCurrencies(DebugPanel& panel) {
    const Group section(panel, kSection, "Currencies", false);
    const Group row(panel, kRow);
    CreateCurrencyEntry(panel, _allMoney, {100, {"1K", 1000}, {"10K", 10000}});
    // The negative entry takes keys away.
    CreateCurrencyEntry(panel, _keys, {1, 3, -3});
}

void DebugPanelContent::CreateCurrencyEntry(DebugPanel& panel, const Property<int>& currency,
                                            const std::vector<CurrencyEntry>& entries) {
    // A currency without a reference gets a group with an empty title, since there is no object to
    // ask for a name.
    const Group group(panel, kRow, currency.HasReference() ? currency.Reference()->Name() : "");
    for (const CurrencyEntry& entry : entries) {
        panel.AddButton(entry.Name,
                        {&panel, [currency, entry] {
                             // Captures are constant inside the lambda, so the value is set
                             // through a local copy of the property.
                             Property<int> changed = currency;
                             // An entry either replaces the amount, counting from 0, or adds to
                             // it: 500 becomes 1000 or 1500 with an amount of 1000. The saturating
                             // sum keeps a large balance from wrapping round to a negative one.
                             changed.SetValue(SaturatingAdd(entry.SetValue ? 0 : changed.Value(), entry.Amount));
                             // Needed for negative entries: 2 keys with -3 come to -1 before the
                             // clamp.
                             MVVMExtensions::Clamp0(changed);
                         }});
    }
}

// Does nothing between sections. Entries whose enemy is gone, or that have no damagable character,
// are passed over.
void DebugPanelContent::KillMobs() {
    const Ref<LevelSection> section = LevelSection::ActiveSection();
    if (!section) return;
    for (const Ref<Enemy>& enemy : section->Enemies()) {
        auto* character = enemy ? enemy->Owner()->Modules().Get<DamagableCharacter>() : nullptr;
        if (character) character->TakeDamage(Damage::Infinity());
    }
}

void DebugPanelContent::SkipPlatform(bool skipAllPlatforms) {
    *_levelCompletedRequested = skipAllPlatforms;
    // Both this and the flag are set before the kills, because the last death may start the
    // transition at once. Skipping a single platform also cancels an earlier request to complete
    // the level.
    SectionsManager::SetNextTransitionImmediate(true);
    KillMobs();
}

void DebugPanelContent::OpenCurrentItem() {
    auto& weapon = _itemsOpeningSave->Opening().Weapon;
    // Cleared first, so that the progress of 1 is what remains.
    weapon.Reset();
    weapon.SetProgress(1);
}

// The silent setter breaks a circle: the toggle's own callback writes the value whose change leads
// here. There is no toggle until the panel has been populated.
void DebugPanelContent::ShowInvincibility() {
    if (_playerInvinciblityToggle) _playerInvinciblityToggle->SetValueWithoutNotify(Player::Invincible().Value());
}

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "framework/data_model/references/property.h"
#include "framework/debug_panel/content_provider.h"
#include "game/progression/items/saves/items_opening_save.h"
#include "game/progression/items/saves/items_save.h"

namespace game {

/// The game's developer commands: adverts, levels, the player, items and currencies.
class DebugPanelContent : public ContentProvider {
public:
    /// One button that changes a currency.
    struct CurrencyEntry {
        /// Named after the amount, as in "+100".
        CurrencyEntry(int amount) : Name(fmt::format("{}{}", amount > 0 ? "+" : "", amount)), Amount(amount) {}
        CurrencyEntry(std::string name, int amount, bool setValue = false)
            : Name(std::move(name)), Amount(amount), SetValue(setValue) {}

        std::string Name;
        int Amount;
        /// Set the currency to the amount instead of adding to it.
        bool SetValue = false;
    };

    static void Describe(TypeBuilder<DebugPanelContent>& type);

    /// Kills the active section's enemies.
    static void KillMobs();
    /// Clears the active section with no waiting and no jump, and with `skipAllPlatforms` each one after it.
    static void SkipPlatform(bool skipAllPlatforms);
    static void CreateCurrencyEntry(DebugPanel& panel, const Property<int>& currency,
                                    const std::vector<CurrencyEntry>& entries);

    void PopulateContent(DebugPanel& panel) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void AddMisc(DebugPanel& panel);
    void AddItems(DebugPanel& panel);
    void AddCurrencies(DebugPanel& panel);
    void OpenCurrentItem();
    /// Opens or closes each of `items`.
    template <class Items>
    static void SetItemsOpenedState(Items&& items, bool state);
    void ShowInvincibility();

    static inline RunScoped<bool> _levelCompletedRequested;

    Ref<ItemsSave> _itemsSave;
    Ref<ItemsOpeningSave> _itemsOpeningSave;
    Property<int> _allMoney;
    Property<int> _keys;
    Ref<ToggleElement> _playerInvinciblityToggle;
};

}  // namespace game

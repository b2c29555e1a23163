#pragma once

#include <memory>
#include <vector>

#include "framework/data_model/references/property.h"
#include "game/progression/income/generic_income_processor.h"
#include "game/progression/income/income_popup.h"
#include "game/progression/observers/game_observer.h"

namespace game {

/// Pays the level's money by its rules, for hits on characters and for other events, and shows a popup for each
/// payment. The level's money joins the player's before the level is completed.
class IncomeProcessorsObserver : public GameObserver {
public:
    static void Describe(TypeBuilder<IncomeProcessorsObserver>& type);

    /// By a generic rule whose event has fired.
    void ResolveGenericProcessor(GenericIncomeProcessor& processor);
    /// The damage rules in order, then the generic ones.
    std::vector<GenericIncomeProcessor*> EnumerateProcessors() const;

    void Init() override;
    void OnBeforeLevelLoad() override { _levelMoney.SetValue(0); }
    void OnBeforeLevelCompletion() override;
    void OnDestroy() override;

private:
    void OnDamaged(const DamageResult& result);
    void Pay(int amount);

    Property<int> _levelMoney;
    Property<int> _allMoney;
    bool _collapsePopups = true;
    std::vector<std::unique_ptr<DamageProcessor>> _damageProcessors;
    std::vector<std::unique_ptr<GenericIncomeProcessor>> _genericIncomeProcessors;

    std::vector<DamageProcessor::ResolveResult> _resolveResultsCache;
    std::vector<PopupData> _popupsBuildCache;
    bool _started = false;
};

}  // namespace game

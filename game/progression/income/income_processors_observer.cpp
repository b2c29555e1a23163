/*
 * Runs the income rules of a level. `Init` starts the rules and subscribes to hits; after that,
 * money and popups come by two paths: `OnDamaged` asks the damage rules in list order, while a
 * generic rule calls `ResolveGenericProcessor` when its own event fires. Both add to
 * `_levelMoney`, which `OnBeforeLevelCompletion` adds to `_allMoney`.
 */
#include "game/progression/income/income_processors_observer.h"

#include "game/fighters/character/damagable_character.h"
#include "game/progression/income/income_processors_ui.h"

namespace game {
namespace {
const RegisterTypes<IncomeProcessorsObserver, GameObserver> kTypes;
}

void IncomeProcessorsObserver::Describe(TypeBuilder<IncomeProcessorsObserver>& type) {
    using Self = IncomeProcessorsObserver;
    type.Field("_levelMoney", &Self::_levelMoney).Field("_allMoney", &Self::_allMoney);
    type.Field("_collapsePopups", &Self::_collapsePopups);
    type.Field("_damageProcessors", &Self::_damageProcessors);
    type.Field("_genericIncomeProcessors", &Self::_genericIncomeProcessors);
}

std::vector<GenericIncomeProcessor*> IncomeProcessorsObserver::EnumerateProcessors() const {
    std::vector<GenericIncomeProcessor*> processors;
    for (const auto& processor : _damageProcessors) processors.push_back(processor.get());
    for (const auto& processor : _genericIncomeProcessors) processors.push_back(processor.get());
    return processors;
}

void IncomeProcessorsObserver::Init() {
    _resolveResultsCache.reserve(_damageProcessors.size());
    _popupsBuildCache.reserve(_damageProcessors.size());
    for (GenericIncomeProcessor* processor : EnumerateProcessors()) processor->Init(*this);
    DamagableCharacter::sDamaged->Subscribe(this, &IncomeProcessorsObserver::OnDamaged);
    _started = true;
}

void IncomeProcessorsObserver::OnDestroy() {
    // Without a completed `Init` there is nothing to undo; clearing the flag below makes a second
    // call do nothing.
    if (!_started) return;
    for (GenericIncomeProcessor* processor : EnumerateProcessors()) processor->Destroy();
    DamagableCharacter::sDamaged->UnsubscribeAll(this);
    _started = false;
}

void IncomeProcessorsObserver::OnBeforeLevelCompletion() {
    // `_levelMoney` keeps its value here; `OnBeforeLevelLoad` zeroes it.
    _allMoney.SetValue(SaturatingAdd(_allMoney.Value(), _levelMoney.Value()));
}

void IncomeProcessorsObserver::Pay(int amount) {
    if (amount != 0) _levelMoney.SetValue(SaturatingAdd(_levelMoney.Value(), amount));
}

void IncomeProcessorsObserver::OnDamaged(const DamageResult& result) {
    _resolveResultsCache.clear();
    int sum = 0;
    for (const auto& processor : _damageProcessors) {
        // The reference points into the cache and holds only until the next `emplace_back`, so it
        // must not outlive this pass.
        const DamageProcessor::ResolveResult& resolved = _resolveResultsCache.emplace_back(processor->Resolve(result));
        if (resolved.Successful) sum = SaturatingAdd(sum, processor->Income());
        // Checked after the sum, so a rule that ends the chain is still paid itself.
        if (resolved.DropResolvingChain) break;
    }
    // One payment for the whole hit, so `_levelMoney` is set at most once however many rules
    // succeed.
    Pay(sum);

    _popupsBuildCache.clear();
    for (const DamageProcessor::ResolveResult& resolved : _resolveResultsCache) {
        if (!resolved.Successful) continue;
        _popupsBuildCache.emplace_back(resolved.Processor->PopupText(), resolved.Processor->Income());
        // Collapsing changes what is shown, not what is paid. With successes of 10, then 15 that
        // overrides, then 5, the list becomes one popup of 25 with the second rule's text,
        // followed by one of 5.
        if (resolved.OverridePopupChain && _collapsePopups) {
            const PopupData combined = PopupData::Combine(_popupsBuildCache);
            _popupsBuildCache.assign(1, combined);
        }
    }
    for (const PopupData& popup : _popupsBuildCache) IncomeProcessorsUI::EnqueuePopup(popup);
}

void IncomeProcessorsObserver::ResolveGenericProcessor(GenericIncomeProcessor& processor) {
    // A rule with an income of 0 leaves the money alone but still queues its popup.
    Pay(processor.Income());
    IncomeProcessorsUI::EnqueuePopup(PopupData(processor));
}

}  // namespace game

/*
 * Shows queued payments through a pool of entries. `EnqueuePopup` only appends to the shared
 * queue; `OnFrame` moves popups from its front into entries while there is room. An entry starts
 * its tween when enabled and returns to the pool when that completes, which makes room for the
 * next popup.
 */
#include "game/progression/income/income_processors_ui.h"

#include <fmt/format.h>

namespace game {
namespace {
const RegisterTypes<IncomeEntryUI, PoolElementBehaviour> kEntryTypes;
const RegisterTypes<IncomeProcessorsUI> kTypes;
}  // namespace

PopupData PopupData::Combine(std::span<const PopupData> popups) {
    int sum = 0;
    for (const PopupData& popup : popups) sum = SaturatingAdd(sum, popup.Income);
    // No popups give an empty text and 0; `back()` on an empty span would be undefined.
    return {popups.empty() ? std::string() : popups.back().Prefix, sum};
}

void IncomeEntryUI::Describe(TypeBuilder<IncomeEntryUI>& type) {
    type.Base<PoolElementBehaviour>();
    type.Field("_text", &IncomeEntryUI::_text).Field("_tweenSource", &IncomeEntryUI::_tweenSource);
}

void IncomeEntryUI::SetPopup(const PopupData& data) {
    _text->SetText(fmt::format("{}{}", data.Prefix, data.Income));
}

void IncomeEntryUI::OnEnable() {
    _tweenHandle = _tweenSource->ConstructTween();
    _tweenHandle.AddOnCompleteIfAlive(this, [this](ITween& tween) {
        // Reset before the return, so that the entry's next use does not begin with the tween's
        // final values.
        tween.ResetValues();
        ReturnToPool();
    });
    _tweenHandle.Push();
}

// Also reached when an entry is disabled in mid-tween, so its values are reset here too.
void IncomeEntryUI::OnDisable() {
    _tweenHandle.ResetValuesIfAlive();
    _tweenHandle.StopIfAlive(false);
}

void IncomeProcessorsUI::Describe(TypeBuilder<IncomeProcessorsUI>& type) {
    type.Field("_entryTemplate", &IncomeProcessorsUI::_entryTemplate);
    type.Field("_entriesParent", &IncomeProcessorsUI::_entriesParent);
    type.Field("_maxActiveElements", &IncomeProcessorsUI::_maxActiveElements);
}

void IncomeProcessorsUI::OnCreate() {
    _pool.emplace(_entryTemplate, _entriesParent);
    _pool->Release(_entriesParent->GetComponentsInChildren<IncomeEntryUI>());
}

void IncomeProcessorsUI::OnFrame() {
    // `cmp_less` compares the unsigned size with the signed limit by value: a negative limit shows
    // nothing, where a plain `<` could turn it into a huge one.
    while (!_queue->empty() && std::cmp_less(_pool->ActiveElements().size(), _maxActiveElements)) {
        const PopupData popup = std::move(_queue->front());
        _queue->pop_front();
        IncomeEntryUI& entry = _pool->Get();
        entry.SetPopup(popup);
        // Asks for the last place among the siblings, since a reused entry may still have an
        // earlier one.
        entry.Node().SetSiblingIndex(std::numeric_limits<int>::max());
    }
}

}  // namespace game

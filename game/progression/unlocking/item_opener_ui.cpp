/*
 * Plays the unlock bar each time it is enabled with a valid slot, then raises its events after a
 * delay; with no valid slot it only turns transparent.
 */
#include "game/progression/unlocking/item_opener_ui.h"

namespace game {
namespace {
const RegisterTypes<ItemOpenerUI> kTypes;
}

void ItemOpenerUI::Describe(TypeBuilder<ItemOpenerUI>& type) {
    using Self = ItemOpenerUI;
    type.Field("_menuOpenDelay", &Self::_menuOpenDelay).Field("_save", &Self::_save);
    type.Field("_textApplicator", &Self::_textApplicator);
    type.Field("_progressBarApplicator", &Self::_progressBarApplicator);
}

void ItemOpenerUI::OnEnable() {
    const bool valid = Opening().IsValid();
    _canvasGroup->SetAlpha(valid ? 1 : 0);
    if (valid) StartRoutine(ShowProgress(Opening().IsOpened()));
}

Routine ItemOpenerUI::ShowProgress(bool opened) {
    const float last = Opening().LastProgress();
    const float progress = Opening().Progress();
    // The old value goes in first, so that the second call has a start to move from. A last
    // progress of 0.2 and a new one of 0.4 take the text from 20 to 40.
    _progressBarApplicator->SetProgress(last, true);
    _progressBarApplicator->SetProgress(progress, false);
    if (progress != 0) {
        _textApplicator->SetValue(0, last * 100, true);
        _textApplicator->SetValue(0, progress * 100, false);
    } else {
        _textApplicator->SetValue(0, 0, true);
    }
    co_await Seconds{_menuOpenDelay};
    BarLerpCompleted.Raise();
    if (opened) ItemOpened.Raise();
}

}  // namespace game

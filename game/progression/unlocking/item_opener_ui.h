#pragma once

#include "engine/ui/graphics/canvas_group.h"
#include "framework/data_model/applicators/progress_bar_applicator.h"
#include "framework/data_model/applicators/text_applicator.h"
#include "game/progression/items/saves/items_opening_save.h"

namespace game {

/// The win menu's unlock bar: it moves from the last progress to the new one, and then tells the menu so, and
/// whether the weapon is now unlocked. It is invisible while nothing is being unlocked.
class ItemOpenerUI : public Component {
public:
    static void Describe(TypeBuilder<ItemOpenerUI>& type);

    /// The unlocking slot holds a weapon.
    bool HasItemToShow() const { return Opening().IsValid(); }

    void OnCreate() override { _canvasGroup = Node().RequireComponent<CanvasGroup>(); }
    void OnEnable() override;

    /// After the bar and a pause, and only then; `ItemOpened` follows when the weapon was unlocked.
    CallbackList<> BarLerpCompleted;
    CallbackList<> ItemOpened;

private:
    OpenableItem<>& Opening() const { return _save->Opening().Weapon; }
    Routine ShowProgress(bool opened);

    float _menuOpenDelay = 1;
    Ref<ItemsOpeningSave> _save;
    Ref<TextApplicator> _textApplicator;
    Ref<ProgressBarApplicator> _progressBarApplicator;

    Ref<CanvasGroup> _canvasGroup;
};

}  // namespace game

#pragma once

#include <deque>
#include <optional>

#include "engine/base/run_scoped.h"
#include "engine/ui/graphics/label.h"
#include "framework/core/pools/component_record_pool.h"
#include "framework/core/pools/pool_element.h"
#include "framework/tweening/authoring/tween_runner_base.h"
#include "framework/tweening/handles/i_tween_handle.h"
#include "game/progression/income/income_popup.h"

namespace game {

/// One popup. Its tween plays when it is taken from the pool, and gives it back at the end.
class IncomeEntryUI : public PoolElementBehaviour {
public:
    static void Describe(TypeBuilder<IncomeEntryUI>& type);

    void SetPopup(const PopupData& data);

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Label> _text;
    Ref<TweenRunnerBase> _tweenSource;
    ITweenHandle<> _tweenHandle;
};

/// Shows the payments of the income rules, a few at a time. The rules queue them class-wide, so they need no
/// reference to a screen; a queue filled while no list is enabled waits for one.
class IncomeProcessorsUI : public Component {
public:
    using PopupData = game::PopupData;

    static void Describe(TypeBuilder<IncomeProcessorsUI>& type);

    static void EnqueuePopup(const PopupData& data) { _queue->push_back(data); }
    /// What waits to be shown, oldest first.
    static const std::deque<PopupData>& QueuedPopups() { return *_queue; }
    static void ClearQueue() { _queue->clear(); }

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override { _pool->ReleaseAll(); }

private:
    Ref<IncomeEntryUI> _entryTemplate;
    Ref<SceneObject> _entriesParent;
    int _maxActiveElements = 4;

    std::optional<ComponentRecordPool<IncomeEntryUI>> _pool;
    static inline RunScoped<std::deque<PopupData>> _queue;
};

}  // namespace game

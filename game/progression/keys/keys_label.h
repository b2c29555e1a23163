#pragma once

#include <limits>
#include <vector>

#include "engine/ui/graphics/canvas_group.h"
#include "framework/data_model/binding/data_model_applicator.h"
#include "framework/data_model/references/property.h"
#include "game/progression/keys/key_label_element.h"

namespace game {

/// Fills one of the `KeyLabelElement`s below it for each key owned. The canvas group on its object fades in when it is
/// enabled or the count changes, and out again a little later.
class KeysLabel : public DataModelApplicator {
public:
    static void Describe(TypeBuilder<KeysLabel>& type);

    void BeforeModelBinded() override;
    MemberSlots GetUsedMembers() override;
    void AfterModelBinded() override;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void Refresh();

    Property<int> _allKeys;
    Property<int> _levelKeys;
    bool _alwaysVisible = false;
    /// The seconds for which it stays after a change.
    float _aliveTime = 2;
    float _fadeSpeed = 3;

    Ref<CanvasGroup> _canvasGroup;
    std::vector<Ref<KeyLabelElement>> _keys;
    double _lastInteractionTime = std::numeric_limits<float>::lowest();
};

}  // namespace game

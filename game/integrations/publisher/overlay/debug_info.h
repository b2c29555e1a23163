#pragma once

#include <vector>

#include "engine/types/call_list.h"
#include "engine/ui/graphics/label.h"
#include "game/game.h"

namespace game {

/// Shows a switch as one of two objects.
class BoolData : public Component {
public:
    static void Describe(TypeBuilder<BoolData>& type);

    void Init(bool value);

private:
    /// For false, and for true.
    std::vector<Ref<SceneObject>> _buttons;
};

class InfoRow : public Component {
public:
    static void Describe(TypeBuilder<InfoRow>& type);

    void Init(std::string_view title, std::string_view value);

private:
    Ref<Label> _title;
    Ref<Label> _value;
};

/// One entry of the overlay's information view. Content binds its events to the handler of a setting, such as
/// `ShowAppName`; `Describe` lists them. Of a key or a token, only whether it is set is ever shown.
class DebugInfo : public Component {
public:
    static void Describe(TypeBuilder<DebugInfo>& type);

    /// Raised when it is enabled, each if it has its target.
    CallList<Label&> SetTextEvent;
    CallList<BoolData&> SetBoolEvent;

    void OnEnable() override;

private:
    void ShowSecondExtraAdvertsRows();

    Ref<Label> _text;
    Ref<BoolData> _data;
    Ref<InfoRow> _rowTemplate;
    Ref<SceneObject> _rowParent;
};

}  // namespace game

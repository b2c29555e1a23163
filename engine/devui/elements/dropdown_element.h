#pragma once

#include "engine/devui/elements/foldout_element.h"

namespace engine {

/// One choice of several. It shows its label and the choice; a tap unfolds the choices below it. Its style class is
/// "dropdown", that of each choice "dropdown-choice", and the chosen one also has "chosen".
class DropdownElement : public FoldoutElement {
public:
    explicit DropdownElement(std::string label = {}, std::vector<std::string> choices = {}, int index = 0);

    const std::vector<std::string>& Choices() const { return _choices; }
    /// The index stays as it is.
    void SetChoices(std::vector<std::string> choices);

    /// With an index outside the choices nothing is chosen.
    int Index() const { return _index; }
    /// Raises `Changed` when the index differs.
    void SetIndex(int index);
    CallbackList<int>& Changed() { return _changed; }

    /// Raised when a finger comes down on it, before it unfolds: the moment to bring the choices up to date.
    CallbackList<>& Pressed() { return _pressed; }

protected:
    void OnHeaderPressed() override { _pressed.Raise(); }

private:
    void Choose(int index);
    void ShowChoice();

    std::string _label;
    std::vector<std::string> _choices;
    int _index = 0;
    CallbackList<int> _changed;
    CallbackList<> _pressed;
};

}  // namespace engine

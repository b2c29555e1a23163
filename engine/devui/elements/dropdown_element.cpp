/*
 * Builds a single-choice picker on a foldout: the header shows the choice, and the content holds
 * one button for each. A tapped button goes through Choose to SetIndex, which raises `Changed`,
 * while ShowChoice keeps header and "chosen" class in step with `_index`.
 */
#include "engine/devui/elements/dropdown_element.h"

namespace engine {

DropdownElement::DropdownElement(std::string label, std::vector<std::string> choices, int index)
    : _label(std::move(label)), _index(index) {
    AddClass("dropdown");
    // The base constructor leaves the foldout open.
    SetOpen(false);
    SetChoices(std::move(choices));
}

void DropdownElement::SetChoices(std::vector<std::string> choices) {
    _choices = std::move(choices);
    Content().Clear();
    for (int i = 0; i < std::ssize(_choices); ++i) {
        ButtonElement& button = Content().AddNew<ButtonElement>(_choices[i]);
        button.AddClass("dropdown-choice");
        button.Clicked().Subscribe(this, [this, i] { Choose(i); });
    }
    ShowChoice();
}

void DropdownElement::SetIndex(int index) {
    if (_index == index) return;
    _index = index;
    // The header is updated first, so listeners to `Changed` already see the new choice.
    ShowChoice();
    _changed.Raise(index);
}

void DropdownElement::Choose(int index) {
    SetOpen(false);
    SetIndex(index);
}

void DropdownElement::ShowChoice() {
    const std::string choice = _index >= 0 && _index < std::ssize(_choices) ? _choices[_index] : "";
    // "Quality" and "High" give "Quality: High"; if either is empty the colon is left out.
    SetText(_label.empty() || choice.empty() ? _label + choice : _label + ": " + choice);
    int index = 0;
    for (const std::unique_ptr<Element>& button : Content().Children()) button->SetClass("chosen", index++ == _index);
}

}  // namespace engine

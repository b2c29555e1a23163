/*
 * Joins a tappable header and a content box into a section that folds. The header's Tap calls
 * SetOpen on its owner, which switches the content's visibility and the header's plus or minus
 * icon.
 */
#include "engine/devui/elements/foldout_element.h"

namespace engine {
namespace {

class FoldoutContent : public Element {
public:
    FoldoutContent() { AddClass("foldout-content"); }

protected:
    ElementStyle DefaultStyle() const override { return {.gap = 4}; }
};

}  // namespace

class FoldoutElement::Header : public ControlElement {
public:
    Header(FoldoutElement& owner, std::string_view text) : ControlElement(text, "foldout-header"), _owner(owner) {}

    void ShowOpen(bool open) { SetMarker(open ? "minus" : "plus"); }

    void Press() override {
        ControlElement::Press();
        // Comes last because a subclass may run callbacks here that destroy the header.
        _owner->OnHeaderPressed();
    }
    void Tap() override { _owner->SetOpen(!_owner->IsOpen()); }

protected:
    ElementStyle DefaultStyle() const override {
        ElementStyle style = ControlElement::DefaultStyle();
        style.textAlignment = 0;
        return style;
    }

private:
    Ref<FoldoutElement> _owner;
};

FoldoutElement::FoldoutElement(std::string_view text)
    : _header(AddNew<Header>(*this, text)), _content(AddNew<FoldoutContent>()) {
    AddClass("foldout");
    SetOpen(true);
}

const std::string& FoldoutElement::Text() const {
    return _header->Text();
}

void FoldoutElement::SetText(std::string_view text) {
    _header->SetText(text);
}

void FoldoutElement::SetOpen(bool open) {
    // This visibility is the only record of the open state; IsOpen reads it back.
    _content->SetVisible(open);
    _header->ShowOpen(open);
}

}  // namespace engine

#pragma once

#include "engine/devui/elements/button_element.h"

namespace engine {

/// A header that shows and hides `Content()` when it is tapped. It starts open. Its style class is "foldout", and
/// those of its two parts are "foldout-header" and "foldout-content".
class FoldoutElement : public Element {
public:
    explicit FoldoutElement(std::string_view text = {});

    Element& Content() override { return *_content; }

    const std::string& Text() const;
    void SetText(std::string_view text);
    bool IsOpen() const { return _content->IsVisible(); }
    void SetOpen(bool open);

protected:
    ElementStyle DefaultStyle() const override { return {.gap = 4}; }

    /// A finger has come down on the header.
    virtual void OnHeaderPressed() {}

private:
    class Header;

    Ref<Header> _header;
    Ref<Element> _content;
};

}  // namespace engine

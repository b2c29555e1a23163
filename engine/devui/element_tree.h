#pragma once

#include <string>
#include <vector>

#include "engine/devui/elements/element.h"
#include "engine/devui/style/style_sheet.h"

namespace engine {

/// One element as content writes it.
struct ElementPlan {
    enum class Kind { Box, Scroll, Label, Button, Toggle, Foldout };

    static void Describe(TypeBuilder<ElementPlan>& type);

    std::unique_ptr<Element> Build() const;

    Kind kind = Kind::Box;
    std::string name;
    std::vector<std::string> classes;
    std::string text;
    /// Only a box, a scroll and a foldout have any.
    std::vector<ElementPlan> children;

private:
    void Check();
};

/// The layout of a developer document: its elements and the style sheets that go with them.
class ElementTree : public Asset {
public:
    static void Describe(TypeBuilder<ElementTree>& type);

    /// Adds fresh elements, and the style sheets, to `parent`.
    void BuildInto(Element& parent) const;

private:
    std::vector<Ref<StyleSheet>> _styleSheets;
    std::vector<ElementPlan> _elements;
};

}  // namespace engine

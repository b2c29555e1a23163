#pragma once

#include "engine/devui/element_surface.h"
#include "engine/devui/element_tree.h"
#include "engine/scene/component.h"

namespace engine {

/// Shows a tree of developer elements over the game. Each time it is enabled, before ordinary components are, it builds
/// a fresh tree; when it is disabled the tree is destroyed.
class ElementDocument : public Component {
public:
    static void Describe(TypeBuilder<ElementDocument>& type);

    /// It fills the safe area and has the style class "root"; its parent is the document's surface. Hiding it hides
    /// the document, which then costs nothing. A `NullFailure` while the document is disabled.
    Element& Root() const { return *_root; }
    /// Throws away all elements and builds the tree again.
    void Rebuild();

    void OnEnable() override { Rebuild(); }
    void OnDisable() override;

private:
    Ref<ElementTree> _tree;
    /// Among documents, a higher one lies on top.
    int _order = 0;

    std::optional<ElementSurface> _surface;
    Ref<Element> _root;
};

}  // namespace engine

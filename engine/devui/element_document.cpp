/*
 * Ties an `ElementSurface` to the enabled state of a component: enabling fills the surface from
 * the tree asset, and disabling empties it.
 */
#include "engine/devui/element_document.h"

namespace engine {
namespace {

const RegisterTypes<ElementDocument> kTypes;

class DocumentRoot : public Element {
public:
    DocumentRoot() { AddClass("root"); }

private:
    ElementStyle DefaultStyle() const override { return {.grow = 1}; }
};

}  // namespace

void ElementDocument::Describe(TypeBuilder<ElementDocument>& type) {
    type.ExecutionOrder(-1000);
    type.Field("tree", &ElementDocument::_tree);
    type.Field("order", &ElementDocument::_order);
}

void ElementDocument::Rebuild() {
    // A call while disabled can be dropped, because `OnEnable` builds the tree anyway.
    if (!IsActiveAndEnabled()) return;
    // The surface itself stays: this may be running inside one of its touches.
    if (!_surface) _surface.emplace(_order);
    _surface->Clear();
    _root = _surface->AddNew<DocumentRoot>();
    if (_tree) _tree->BuildInto(*_root);
}

void ElementDocument::OnDisable() {
    // The emptied surface is kept for the next `Rebuild`; without a visible child it draws
    // nothing.
    if (_surface) _surface->Clear();
}

}  // namespace engine

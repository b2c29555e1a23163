/*
 * Turns element plans read from content into live elements. `Check` runs after a plan is loaded
 * and rejects children under a kind that cannot hold them, so `Build` can add children without
 * asking. `BuildInto` creates new elements on each call and leaves the plans unchanged, so one
 * tree can fill several parents.
 */
#include "engine/devui/element_tree.h"

#include "engine/devui/elements/foldout_element.h"
#include "engine/devui/elements/scroll_element.h"
#include "engine/devui/elements/toggle_element.h"

namespace engine {
namespace {

const RegisterTypes<ElementTree> kTypes;

std::unique_ptr<Element> MakeElement(ElementPlan::Kind kind, std::string_view text) {
    using enum ElementPlan::Kind;
    switch (kind) {
        // A box is a plain `Element`, made below the switch. Like a scroll view, it ignores
        // `text`.
        case Box: break;
        case Scroll: return std::make_unique<ScrollElement>();
        case Label: return std::make_unique<LabelElement>(text);
        case Button: return std::make_unique<ButtonElement>(text);
        case Toggle: return std::make_unique<ToggleElement>(text);
        case Foldout: return std::make_unique<FoldoutElement>(text);
    }
    return std::make_unique<Element>();
}

}  // namespace

void ElementPlan::Describe(TypeBuilder<ElementPlan>& type) {
    type.Field("kind", &ElementPlan::kind);
    type.Field("name", &ElementPlan::name);
    type.Field("classes", &ElementPlan::classes);
    type.Field("text", &ElementPlan::text);
    type.Field("children", &ElementPlan::children);
    // The check compares `kind` with `children`, so it has to wait until both are read.
    type.AfterLoad(&ElementPlan::Check);
}

void ElementPlan::Check() {
    const bool holdsChildren = kind == Kind::Box || kind == Kind::Scroll || kind == Kind::Foldout;
    if (!holdsChildren && !children.empty()) throw Failure("A {} cannot have children", EnumName(kind));
}

std::unique_ptr<Element> ElementPlan::Build() const {
    std::unique_ptr<Element> element = MakeElement(kind, text);
    element->SetName(name);
    for (const std::string& styleClass : classes) element->AddClass(styleClass);
    // Children go into what `Content()` returns rather than straight into the element, so each
    // kind can decide where they belong. The recursion builds a child's whole subtree before
    // adding it.
    for (const ElementPlan& child : children) element->Content().Add(child.Build());
    return element;
}

void ElementTree::Describe(TypeBuilder<ElementTree>& type) {
    type.Field("styleSheets", &ElementTree::_styleSheets);
    type.Field("elements", &ElementTree::_elements);
}

void ElementTree::BuildInto(Element& parent) const {
    // The style sheets go on the parent, ahead of the elements that are added under it.
    for (const Ref<StyleSheet>& sheet : _styleSheets) parent.AddStyleSheet(*sheet);
    for (const ElementPlan& plan : _elements) parent.Add(plan.Build());
}

}  // namespace engine

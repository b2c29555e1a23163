#pragma once

#include <memory>
#include <string>

#include "engine/devui/elements/foldout_element.h"
#include "framework/framework.h"

namespace framework {

class TabElement;

/// Flags.
enum class GroupOptions { None = 0, Horizontal = 1, Vertical = 2, Expandable = 4, Borderless = 8 };

constexpr GroupOptions operator|(GroupOptions a, GroupOptions b) {
    return static_cast<GroupOptions>(static_cast<int>(a) | static_cast<int>(b));
}

/// A box of the debug panel's controls, named "Group" plus its label. An expandable one folds away under that label.
class GroupElement : public Element {
public:
    explicit GroupElement(GroupOptions options, const std::string& label = {});

    /// The first group below `root` that `tab` shows, or null.
    static GroupElement* GetFromTab(const TabElement& tab, const Element& root);

    Element& Content() override { return *_contentContainer; }
    template <class T>
    T& AddContent(std::unique_ptr<T> element) {
        return Content().Add(std::move(element));
    }

    /// A group that is not expandable is never expanded, and ignores being told to.
    bool Expanded() const { return _expander && _expander->IsOpen(); }
    void SetExpanded(bool expanded);

    /// Set for the group of a tab.
    Ref<TabElement> Tab;

private:
    Ref<Element> _contentContainer;
    Ref<FoldoutElement> _expander;
};

}  // namespace framework

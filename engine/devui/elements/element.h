#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math/rect.h"
#include "engine/base/ref.h"
#include "engine/devui/style/element_style.h"

namespace engine {

class Painter;
class StyleSheet;

/// A node of the developer interface: a box that owns its children and lays them out by its style. Keep a `Ref` to an
/// element that is needed later. Changes only mark the tree; it is laid out when it is next drawn or touched.
class Element : public Trackable {
public:
    Element() = default;
    explicit Element(std::string name) : _name(std::move(name)) {}
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name);

    Element* Parent() const { return _parent; }
    std::span<const std::unique_ptr<Element>> Children() const { return _children; }
    /// Where content belongs: the element itself, unless it has parts of its own round the content.
    virtual Element& Content() { return *this; }

    /// Makes a `T` as the last child.
    template <class T = Element, class... Args>
    T& AddNew(Args&&... args) {
        return Add(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <class T>
    T& Add(std::unique_ptr<T> child) {
        return static_cast<T&>(Insert(_children.size(), std::move(child)));
    }
    Element& Insert(size_t index, std::unique_ptr<Element> child);
    /// Destroys the children. An element's own callback may do this to it.
    void Clear();

    /// The first `T` below this element, depth first, for which `accept` holds; null when there is none.
    template <class T = Element, class Accept>
    T* FindIf(const Accept& accept) const {
        for (const std::unique_ptr<Element>& child : _children) {
            if (T* candidate = dynamic_cast<T*>(child.get()); candidate && accept(*candidate)) return candidate;
            if (T* below = child->FindIf<T>(accept)) return below;
        }
        return nullptr;
    }
    template <class T = Element>
    T* Find(std::string_view name) const {
        return FindIf<T>([&](const T& element) { return element.Name() == name; });
    }
    /// Every `T` below this element, depth first.
    template <class T = Element>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        FindIf<T>([&](T& element) { return found.push_back(&element), false; });
        return found;
    }

    bool HasClass(std::string_view name) const;
    void SetClass(std::string_view name, bool present);
    void AddClass(std::string_view name) { SetClass(name, true); }
    void RemoveClass(std::string_view name) { SetClass(name, false); }
    void ToggleClass(std::string_view name) { SetClass(name, !HasClass(name)); }

    /// The sheet styles this element and all below it, after the sheets of those above. Adding it twice does nothing.
    void AddStyleSheet(const StyleSheet& sheet);

    /// Hides the element and all below it, whatever its style says.
    bool IsVisible() const { return _visible; }
    void SetVisible(bool visible);
    /// A disabled element, and all below it, is drawn faint and does not answer touches.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsEnabledInTree() const { return _enabled && (!_parent || _parent->IsEnabledInTree()); }

    /// What the last layout gave it. The bounds are points from the bottom left of the screen.
    const ElementStyle& Style() const { return _style; }
    const Rect& Bounds() const { return _bounds; }
    bool IsShown() const { return _visible && !_style.hidden.value_or(false); }
    bool IsShownInTree() const { return IsShown() && (!_parent || _parent->IsShownInTree()); }

    /// Works out the style of this element and all that show below it.
    void Restyle();
    /// The width at which nothing wraps, and the height that it needs at a width. Both include the padding.
    float NaturalWidth();
    float HeightAt(float width);
    void Arrange(const Rect& bounds);
    void Paint(Painter painter);
    /// The topmost element at the point that keeps touches from the game, or null.
    Element* Pick(Vec2 point);

protected:
    /// The look that the element has before any style sheet.
    virtual ElementStyle DefaultStyle() const { return {}; }
    /// These deal with what lies inside the padding: the children, unless overridden.
    virtual float InnerWidth();
    virtual float InnerHeight(float width);
    virtual void ArrangeInner(const Rect& inner);
    virtual void PaintInner(const Painter& painter);
    virtual Color Background() const { return _style.background.value_or(kClear); }
    virtual bool KeepsTouches() const { return Background().a > 0; }

    Rect InnerBounds() const;
    void MarkChanged();
    /// On the top of a tree: whether anything in it has changed since the last call.
    bool TakeChanged();

private:
    void ApplySheetsTo(Element& element) const;
    Vec2 Padding() const { return _style.padding.value_or(Vec2()); }

    std::string _name;
    Element* _parent = nullptr;
    std::vector<std::unique_ptr<Element>> _children;
    std::vector<std::string> _classes;
    std::vector<Ref<const StyleSheet>> _sheets;
    ElementStyle _style;
    Rect _bounds;
    bool _visible = true;
    bool _enabled = true;
    bool _changed = true;
};

}  // namespace engine

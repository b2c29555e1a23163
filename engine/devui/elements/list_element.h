#pragma once

#include <functional>

#include "engine/devui/elements/scroll_element.h"

namespace engine {

/// Where a list gets its rows. The functions must stay callable for as long as the list lives.
struct ListSource {
    std::function<int()> count;
    std::function<std::unique_ptr<Element>()> makeRow;
    /// Makes a row, which may have shown any other item, show this one.
    std::function<void(Element& row, int index)> bindRow;
};

/// A scrolling list of any length. Only the items in view have rows, each as high as its content, and nothing can be
/// selected. Its style classes are "scroll" and "list".
class ListElement : public ScrollElement {
public:
    explicit ListElement(ListSource source);

    /// Call it when the items have changed. It costs nothing until the list is next shown.
    void Refresh() { MarkChanged(); }
    /// Shows the last item, and keeps doing so as items are added, until the list is scrolled back.
    void ScrollToEnd();
    void ScrollBy(float distance) override;

protected:
    float InnerWidth() override { return 0; }
    void ArrangeInner(const Rect& inner) override;

private:
    void PlaceRows(int count, const Rect& inner);
    Element& BoundRow(size_t row, int index);
    float ItemHeight(int index, float width);
    /// Makes `_first` the item at the top edge.
    void Settle(int count, float width);
    /// The empty room below the last item.
    float RoomLeft(int count, Vec2 view);

    ListSource _source;
    /// The offset counts from the top of this item, so the heights of those out of view are never needed.
    int _first = 0;
    bool _followsEnd = false;
};

}  // namespace engine

/*
 * Shows a long list with few row elements, which are bound to new items as it scrolls. The
 * position is `_first` together with `_offset`, the distance scrolled past that item's top.
 * ArrangeInner corrects this pair, then PlaceRows binds and places the visible rows. Measuring
 * also binds a row, so it has to be finished before rows are placed.
 */
#include "engine/devui/elements/list_element.h"

#include "engine/base/failure.h"

namespace engine {

ListElement::ListElement(ListSource source) : _source(std::move(source)) {
    if (!_source.count || !_source.makeRow || !_source.bindRow) {
        throw ArgumentFailure("A list needs all three functions of its source");
    }
    AddClass("list");
}

void ListElement::ScrollToEnd() {
    _followsEnd = true;
    MarkChanged();
}

void ListElement::ScrollBy(float distance) {
    // Scrolling towards the start stops the following of the end.
    if (distance < 0) _followsEnd = false;
    ScrollElement::ScrollBy(distance);
}

void ListElement::ArrangeInner(const Rect& inner) {
    const int count = std::max(0, _source.count());
    if (_followsEnd || _first > count) {
        // Starts just past the last item; the steps below then pull the view back until it is
        // full.
        _first = count;
        _offset = 0;
    }
    Settle(count, inner.width);
    // With a view of 100 and rows of 40, starting from the end gives an offset of -100. Settle
    // steps back three items to reach 20, so the last row ends at the bottom edge.
    _offset -= RoomLeft(count, inner.Size());
    Settle(count, inner.width);
    PlaceRows(count, inner);
}

void ListElement::PlaceRows(int count, const Rect& inner) {
    float top = inner.Max().y + _offset;
    size_t rows = 0;
    for (int index = _first; index < count && top > inner.y; ++index) {
        Element& row = BoundRow(rows++, index);
        const float height = row.HeightAt(inner.width);
        row.Arrange({inner.x, top - height, inner.width, height});
        top -= height + Style().gap.value_or(0);
    }
    // Spare rows are hidden, not destroyed, so that later layouts can use them again.
    for (const std::unique_ptr<Element>& spare : Children().subspan(rows)) spare->SetVisible(false);

    // The bar takes the items out of view to be as high as those in view.
    const float rowHeight = rows > 0 ? (inner.Max().y + _offset - top) / static_cast<float>(rows) : 0;
    const float total = rowHeight * static_cast<float>(count);
    if (total <= inner.height) return SetBar(0, 1);
    SetBar((rowHeight * static_cast<float>(_first) + _offset) / total, inner.height / total);
}

Element& ListElement::BoundRow(size_t row, int index) {
    // Rows must be asked for in order from 0, as a missing one is added at the end.
    Element& element = row < Children().size() ? *Children()[row] : Add(_source.makeRow());
    element.SetVisible(true);
    _source.bindRow(element, index);
    // Binding may change what the sheets match, and the height depends on the style.
    element.Restyle();
    return element;
}

float ListElement::ItemHeight(int index, float width) {
    // Borrows row 0 for measuring, replacing whatever it showed.
    return BoundRow(0, index).HeightAt(width) + Style().gap.value_or(0);
}

void ListElement::Settle(int count, float width) {
    while (_offset < 0 && _first > 0) _offset += ItemHeight(--_first, width);
    // Still negative only at the first item, where there is nothing further back.
    _offset = std::max(_offset, 0.0f);
    for (; _first < count; ++_first) {
        const float height = ItemHeight(_first, width);
        if (_offset < height) break;
        _offset -= height;
    }
}

float ListElement::RoomLeft(int count, Vec2 view) {
    float room = view.y + _offset;
    // Stops once the view is full, so items further down are not measured.
    for (int index = _first; index < count && room > 0; ++index) room -= ItemHeight(index, view.x);
    return std::max(room, 0.0f);
}

}  // namespace engine

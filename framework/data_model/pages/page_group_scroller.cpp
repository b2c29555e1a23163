/*
 * Lets a drag move a row of pages sideways and settles it on the nearest page. Drag events only
 * set a target position, and the frame step moves the content there. While no drag is on, each
 * frame first snaps the target to a page, so the movement and the progress display use the same
 * result.
 */
#include "framework/data_model/pages/page_group_scroller.h"

#include "engine/scene/time.h"
#include "engine/ui/pointer/picking.h"

namespace framework {
namespace {

const RegisterTypes<PageGroupScroller> kTypes;

}  // namespace

void PageGroupScroller::Describe(TypeBuilder<PageGroupScroller>& type) {
    type.Field("_pageGroup", &PageGroupScroller::_pageGroup);
    type.Field("_viewRect", &PageGroupScroller::_viewRect);
    type.Field("_pageChangeSpeed", &PageGroupScroller::_pageChangeSpeed);
    type.Field("_progress", &PageGroupScroller::_progress);
}

std::optional<Vec2> PageGroupScroller::InView(const PointerEvent& event) const {
    return UiPicking::ScreenToLocal(_viewRect->Node(), event.position, event.camera.Get());
}

void PageGroupScroller::OnDragStarted(const PointerEvent& event) {
    _pointerStartLocalCursor = InView(event).value_or(Vec2(0));
    _contentStartPosition = _pageGroup->ContentRect().AnchoredPosition();
    _dragging = true;
}

void PageGroupScroller::OnDragged(const PointerEvent& event) {
    if (!_dragging || PageCount() < 2) return;
    // Without a local point the last target stays.
    if (const std::optional<Vec2> local = InView(event)) {
        _currentPos = _contentStartPosition + Vec2(local->x - _pointerStartLocalCursor.x, 0);
    }
}

void PageGroupScroller::OnFrame() {
    if (!_dragging) Snap();
    UiRect& content = _pageGroup->ContentRect();
    // A drag follows the pointer exactly; otherwise a part of the remaining way is covered each
    // frame, which slows towards the end.
    const float share = _dragging ? 1 : _pageChangeSpeed * Time::Delta();
    content.SetAnchoredPosition(Lerp(content.AnchoredPosition(), _currentPos, share));
    // The index changes only in Snap, so during a drag this still shows the page settled on
    // before.
    if (_progress) _progress->SetPagesState(_pageIndex, PageCount());
}

void PageGroupScroller::Snap() {
    // Content moves left to show later pages, hence the minus. With an offset of 320, a target of
    // -500 gives 1.56, so page 2 and a new target of -640.
    const int nearest = _pagesOffset != 0 ? ToInt(std::round(-_currentPos.x / _pagesOffset)) : 0;
    // Dragging past either end returns to the last page there, and with no pages the index is 0.
    _pageIndex = Clamp(nearest, 0, std::max(PageCount() - 1, 0));
    _currentPos.x = -static_cast<float>(_pageIndex) * _pagesOffset;
}

}  // namespace framework

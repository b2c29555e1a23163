#pragma once

#include "engine/ui/pointer/pointer_listener.h"
#include "framework/data_model/pages/page_group.h"
#include "framework/data_model/pages/page_progress_points.h"

namespace framework {

/// Lets a finger drag a group's pages sideways, and settles on the nearest one.
class PageGroupScroller : public Component, public IDragListener {
public:
    static void Describe(TypeBuilder<PageGroupScroller>& type);

    int PageIndex() const { return _pageIndex; }

    void OnEnable() override { _pagesOffset = _viewRect->Size().x + _pageGroup->Offset(); }
    void OnDisable() override { _dragging = false; }
    void OnFrame() override;

    void OnDragStarted(const PointerEvent& event) override;
    void OnDragged(const PointerEvent& event) override;
    void OnDragEnded(const PointerEvent& /*event*/) override { _dragging = false; }

private:
    int PageCount() const { return static_cast<int>(_pageGroup->ActivePages().size()); }
    std::optional<Vec2> InView(const PointerEvent& event) const;
    void Snap();

    Ref<PageGroup> _pageGroup;
    /// The visible area.
    Ref<UiRect> _viewRect;
    float _pageChangeSpeed = 10;
    Ref<PageProgressPoints> _progress;

    Vec2 _pointerStartLocalCursor;
    bool _dragging = false;
    Vec2 _contentStartPosition;
    /// One page step.
    float _pagesOffset = 0;
    /// Where the content is heading.
    Vec2 _currentPos;
    int _pageIndex = 0;
};

}  // namespace framework

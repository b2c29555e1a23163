#pragma once

#include <optional>
#include <span>

#include "engine/ui/canvas.h"
#include "engine/ui/layout/ui_rect.h"
#include "framework/core/pools/component_record_pool.h"
#include "framework/data_model/pages/page.h"

namespace framework {

/// Spreads interface elements over pages that lie side by side.
class PageGroup : public Component {
public:
    static void Describe(TypeBuilder<PageGroup>& type);

    /// Fills pages in order with a list of pointers or references to components.
    template <class Items>
    void SetContent(const Items& items) {
        PagesPool().ReleaseAll();
        for (size_t index = 0; index < std::size(items);) PagesPool().Get().SetContent(items, index);
        AlignPages();
    }
    void AlignPages();

    /// From left to right.
    std::span<const Ref<Page>> ActivePages() const;
    /// What carries the pages, and is moved to scroll.
    UiRect& ContentRect() const { return *_content; }
    /// The gap between pages.
    float Offset() const { return _offset; }
    Canvas* GetCanvas() const { return _canvas.Get(); }

    void OnCreate() override;
    void OnDestroy() override;

private:
    /// Made on first use, because content may be set before the group has ever been active.
    ComponentRecordPool<Page>& PagesPool();

    Ref<Page> _pageSource;
    Ref<UiRect> _content;
    float _offset = 0;

    std::optional<ComponentRecordPool<Page>> _pagesPool;
    Ref<Canvas> _canvas;
};

}  // namespace framework

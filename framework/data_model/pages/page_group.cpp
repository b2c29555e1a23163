/*
 * Draws pages from a pool and lays the active ones in a row. The pool is made at the first call
 * that needs it, and pages already placed under the group become its first spares. The page that
 * serves as the source is only switched off and does not join them.
 */
#include "framework/data_model/pages/page_group.h"

namespace framework {
namespace {

const RegisterTypes<PageGroup> kTypes;

}  // namespace

void PageGroup::Describe(TypeBuilder<PageGroup>& type) {
    type.Field("_pageSource", &PageGroup::_pageSource);
    type.Field("_content", &PageGroup::_content);
    type.Field("_offset", &PageGroup::_offset);
    type.Method("AlignPages", &PageGroup::AlignPages);
}

void PageGroup::OnCreate() {
    _canvas = Canvas::Of(Node());
    PagesPool();
}

void PageGroup::OnDestroy() {
    if (_pagesPool) _pagesPool->Clear();
}

ComponentRecordPool<Page>& PageGroup::PagesPool() {
    if (_pagesPool) return *_pagesPool;
    _pagesPool.emplace(_pageSource, _content->Node());
    // Inactive pages are included, or those switched off beforehand would not reach the pool.
    for (Page* page : Node().GetComponentsInChildren<Page>(Search::IncludeInactive)) {
        // The source must stay empty, or each new page would come with copies of its items.
        _pageSource == page ? page->Node().SetActive(false) : _pagesPool->Release(Ref<Page>(page));
    }
    return *_pagesPool;
}

std::span<const Ref<Page>> PageGroup::ActivePages() const {
    // Being const, this does not make the pool, and reports no pages until there is one.
    if (!_pagesPool) return {};
    return _pagesPool->ActiveElements();
}

void PageGroup::AlignPages() {
    for (float index = 0; const Ref<Page>& page : ActivePages()) {
        auto& rect = page->Node().RequireComponent<UiRect>();
        // With pages 300 wide and an offset of 20, they land at 0, 320 and 640.
        rect.SetAnchoredPosition({index++ * (_offset + rect.Size().x), 0});
    }
}

}  // namespace framework

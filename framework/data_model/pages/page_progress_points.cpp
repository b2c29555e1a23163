/*
 * Shows progress as a row of pooled images: `SetPagesState` releases the whole row, takes one
 * image per page and gives the one at the current index a texture of its own. The pool is created
 * on first use and cleared when the component is destroyed.
 */
#include "framework/data_model/pages/page_progress_points.h"

#include "engine/render/texture/texture.h"

namespace framework {
namespace {

const RegisterTypes<PageProgressPoints> kTypes;

}  // namespace

void PageProgressPoints::Describe(TypeBuilder<PageProgressPoints>& type) {
    type.Field("_positive", &PageProgressPoints::_positive);
    type.Field("_negative", &PageProgressPoints::_negative);
    type.Field("_parent", &PageProgressPoints::_parent);
    type.Field("_pointSource", &PageProgressPoints::_pointSource);
}

void PageProgressPoints::OnDestroy() {
    if (_pool) _pool->Clear();
}

ComponentRecordPool<Image>& PageProgressPoints::Pool() {
    return _pool ? *_pool : _pool.emplace(_pointSource, _parent);
}

void PageProgressPoints::SetPagesState(int pointIndex, int totalCount) {
    // Repeating the last state costs nothing, so callers may report it often. The stored state
    // starts as index 0 of 0.
    if (pointIndex == _currrentPointIndex && totalCount == _totalCount) return;
    _currrentPointIndex = pointIndex;
    _totalCount = totalCount;

    Pool().ReleaseAll();
    for (int index = 0; index < totalCount; ++index) {
        Image& point = Pool().Get();
        // The pool hands the dots back in another order than they stand in.
        point.Node().SetSiblingIndex(std::numeric_limits<int>::max());
        // With index 2 of 4, dots 0, 1 and 3 get `_negative`. An index outside the row leaves no
        // dot positive.
        point.SetTexture(index == pointIndex ? _positive : _negative);
    }
}

}  // namespace framework

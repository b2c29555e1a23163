#include "framework/data_model/pages/page.h"

#include "framework/core/extensions/layout_group_ext.h"

namespace framework {
namespace {

const RegisterTypes<Page> kTypes;

}  // namespace

void Page::Describe(TypeBuilder<Page>& type) {
    type.Base<PoolElementBehaviour>();
    type.Field("_grid", &Page::_grid);
}

size_t Page::Capacity() const {
    const Vec2i cells = LayoutGroupExt::GetFlexibleDimensions(*_grid);
    return static_cast<size_t>(cells.x) * static_cast<size_t>(cells.y);
}

void Page::Take(SceneObject& item) {
    item.SetParent(&_grid->Node(), Keep::LocalPose);
    // An item that was on this page before keeps its old place unless it is moved.
    item.SetSiblingIndex(std::numeric_limits<int>::max());
    item.SetLocalPosition(Vec3(0));
    item.SetLocalScale(Vec3(1));
}

}  // namespace framework

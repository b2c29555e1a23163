#include "game/progression/tutorial/aim_mark.h"

#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/pointer/picking.h"

namespace game {
namespace {

/// What the mark and its children cover, round its own origin.
Rect Reach(const SceneObject& mark) {
    Rect reach = UiRect::Of(mark);
    for (const SceneObject& child : mark.Children()) {
        const Rect own = UiRect::Of(child);
        const Vec2 at = Vec2(child.LocalPosition());
        reach = Rect::FromMinMax(glm::min(reach.Min(), own.Min() + at), glm::max(reach.Max(), own.Max() + at));
    }
    return reach;
}

/// The nearest point to `point` at which the whole mark stands inside its parent's rectangle.
Vec2 KeptInside(const SceneObject& mark, Vec2 point) {
    const Rect room = UiRect::Of(*mark.Parent());
    const Rect reach = Reach(mark);
    const Vec2 low = room.Min() - reach.Min();
    const Vec2 high = room.Max() - reach.Max();
    return glm::clamp(point, low, glm::max(low, high));
}

}  // namespace

void PlaceAimMark(Image& mark, const Camera& worldCamera, const Camera* uiCamera, const Vec3& worldPoint,
                  bool keepInside) {
    SceneObject& object = mark.Node();
    const Vec2 onScreen = worldCamera.WorldToScreenPoint(worldPoint);
    const std::optional<Vec2> point = UiPicking::ScreenToLocal(*object.Parent(), onScreen, uiCamera);
    if (!point) return;
    object.SetLocalPosition({keepInside ? KeptInside(object, *point) : *point, 0});
}

}  // namespace game

#include "game/progression/tutorial/aim_mark.h"

#include "engine/ui/pointer/picking.h"

namespace game {

void PlaceAimMark(Image& mark, const Camera& worldCamera, const Camera* uiCamera, const Vec3& worldPoint) {
    SceneObject& object = mark.Node();
    const Vec2 onScreen = worldCamera.WorldToScreenPoint(worldPoint);
    if (const std::optional<Vec2> point = UiPicking::ScreenToLocal(*object.Parent(), onScreen, uiCamera))
        object.SetLocalPosition({*point, 0});
}

}  // namespace game

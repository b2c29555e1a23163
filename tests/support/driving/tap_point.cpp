/*
 * Looks a name up among the developer elements first and the scene's objects second, then turns
 * what it found into a pixel and refuses one outside the screen.
 */
#include "tests/support/driving/tap_point.h"

#include "engine/devui/element_surface.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer/picking.h"

namespace engine {
namespace {

std::optional<Vec2> ScreenPointOf(const SceneObject& object) {
    if (Canvas::Of(object)) return UiPicking::FindTapPoint(object).value_or(UiPicking::ScreenPointOf(object));
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Vec3 point = camera->WorldToScreenPoint(object.Position());
    // A point behind the camera can still project to a pixel within the screen, so depth has to
    // rule it out.
    return point.z > 0 ? std::optional<Vec2>(point) : std::nullopt;
}

}  // namespace

Vec2 TapPointOf(std::string_view name) {
    std::optional<Vec2> point = ElementSurface::Locate(name);
    if (!point) {
        const SceneObject* object = Scenes::FindObject(name);
        if (!object) throw Failure("Nothing that is active is called \"{}\"", name);
        point = ScreenPointOf(*object);
    }
    // Empty here means no main camera, or an object behind it.
    if (!point || !Rect::FromMinMax({}, Screen::Size()).Contains(*point))
        throw Failure("\"{}\" is off the screen", name);
    return *point;
}

}  // namespace engine

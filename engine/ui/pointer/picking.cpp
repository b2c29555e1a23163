/*
 * Converts points between the screen and an object's plane, and builds on that to find what a
 * pointer hits. `ObjectAt` searches the canvases from last to first, and in each the children from
 * last to first before their parent, and the first hit wins. `TapReaches` and `FindTapPoint` ask
 * the reverse: whether, and where, a tap gets to a given object. Layout is updated before
 * rectangles are read, since cells are otherwise assigned only once a frame.
 */
#include "engine/ui/pointer/picking.h"

#include <ranges>

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_world.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/clip_mask.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/ui_rect.h"

namespace engine {
namespace {

const Camera* CameraOf(const SceneObject& object) {
    const Canvas* canvas = Canvas::Of(object);
    return canvas ? canvas->ViewCamera() : Camera::Main();
}

template <class T>
const T* Enabled(const SceneObject& object) {
    const T* component = object.GetComponent<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

// A blocking graphic needs no listener to stop the pointer, and a listener needs no graphic to
// receive it.
bool TakesTouches(const SceneObject& object) {
    for (const Component& component : object.Components()) {
        const auto* graphic = Cast<Graphic>(&component);
        if (graphic && graphic->IsEnabled() && graphic->BlocksPointer()) return true;
    }
    return HasListener<IPointerListener>(object) || HasListener<IDragListener>(object);
}

bool Contains(const SceneObject& object, Vec2 point, const Camera* camera) {
    const std::optional<Vec2> local = UiPicking::ScreenToLocal(object, point, camera);
    return local && UiRect::Of(object).Contains(*local);
}

SceneObject* TopmostIn(SceneObject& object, Vec2 point, const Camera* camera) {
    // This and the mask are tested before the children, so they rule out the whole subtree. An
    // object's own rectangle is tested only for itself, so a child may be hit outside its parent.
    if (const auto* group = Enabled<CanvasGroup>(object); group && !group->BlocksPointer()) return nullptr;
    if (Enabled<ClipMask>(object) && !Contains(object, point, camera)) return nullptr;
    const auto children = object.Children();
    for (size_t i = children.size(); i-- > 0;) {
        if (!Canvas::ReachesChild(children[i])) continue;
        if (SceneObject* found = TopmostIn(children[i], point, camera)) return found;
    }
    return TakesTouches(object) && Contains(object, point, camera) ? &object : nullptr;
}

}  // namespace

std::optional<Vec2> UiPicking::ScreenToLocal(const SceneObject& object, Vec2 point, const Camera* camera) {
    // Without a camera, screen points are world points, and the ray runs straight through them.
    const Ray sight = camera ? camera->ScreenPointToRay(point) : Ray(Vec3(point, 0), kForward);
    const Mat4& toWorld = object.LocalToWorld();
    // Solves origin + distance * direction = position + x * right + y * up.
    const Mat3 axes{Vec3(toWorld[0]), Vec3(toWorld[1]), -sight.direction};
    // The plane is seen edge-on, or a scale is zero, so there is no single solution.
    if (std::abs(glm::determinant(axes)) < 1e-20f) return std::nullopt;
    const Vec3 solved = glm::inverse(axes) * (sight.origin - object.Position());
    // With a camera, a negative distance is behind the viewer. Without one it does not matter on
    // which side the plane lies. An unturned object at (100, 50) with a scale of 2 gets (10, 5)
    // for the point (120, 60).
    return !camera || solved.z >= 0 ? std::optional(Vec2(solved)) : std::nullopt;
}

std::optional<Vec2> UiPicking::ScreenToLocal(const SceneObject& object, Vec2 point) {
    return ScreenToLocal(object, point, CameraOf(object));
}

Vec2 UiPicking::LocalToScreen(const SceneObject& object, Vec2 point) {
    const Vec3 world = object.PointToWorld(Vec3(point, 0));
    const Camera* camera = CameraOf(object);
    return Vec2(camera ? camera->WorldToScreenPoint(world) : world);
}

Vec2 UiPicking::ScreenPointOf(const SceneObject& object) {
    CanvasWorld::Current().UpdateLayout();
    return LocalToScreen(object, UiRect::Of(object).Center());
}

SceneObject* UiPicking::ObjectAt(Vec2 point) {
    CanvasWorld& world = CanvasWorld::Current();
    world.UpdateLayout();
    for (const Ref<Canvas>& canvas : world.Canvases() | std::views::reverse) {
        if (!canvas->TakesPointer()) continue;
        const Camera* camera = canvas->ViewCamera();
        // A canvas seen by a camera can be hit only while that camera is active, and inside its
        // part of the screen.
        if (camera && !(camera->IsActiveAndEnabled() && camera->PixelRect().Contains(point))) continue;
        if (SceneObject* found = TopmostIn(canvas->Node(), point, camera)) return found;
    }
    return nullptr;
}

bool UiPicking::TapReaches(const SceneObject& object, Vec2 point) {
    if (!object.IsActive() || !Rect::FromMinMax(Vec2(0), Screen::Size()).Contains(point)) return false;
    SceneObject* hit = DeviceInput::IsCovered(point) ? nullptr : ObjectAt(point);
    if (!hit) return false;
    const SceneObject* receiver = NearestListening<IPointerListener>(hit);
    if (HasListener<IPointerListener>(object)) return receiver == &object;
    // An object that does not listen counts as reached when the hit is inside it, or when it is
    // inside the listener that gets the tap, as a caption on a button is.
    return hit->IsWithin(object) || (receiver && object.IsWithin(*receiver));
}

std::optional<Vec2> UiPicking::FindTapPoint(const SceneObject& object) {
    // Tries the centre first and then a grid of 25 points in all, so an object that is partly
    // covered can still be tapped beside the cover.
    static constexpr float kShares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    CanvasWorld::Current().UpdateLayout();
    const Rect rect = UiRect::Of(object);
    for (const float y : kShares) {
        for (const float x : kShares) {
            const Vec2 point = LocalToScreen(object, rect.Min() + rect.Size() * Vec2(x, y));
            if (TapReaches(object, point)) return point;
        }
    }
    return std::nullopt;
}

}  // namespace engine

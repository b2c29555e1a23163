/*
 * Keeps the enabled cameras in drawing order and converts points between the world, the viewport
 * and the screen. The viewport is the middle step: world and screen points are each turned into
 * viewport points first, and rays are built from them as well. The conversions rest on
 * `PixelRect`, which gives the aspect, and on the size of the view at a distance, so they follow
 * the screen and the lens as they are at the time of the call.
 */
#include "engine/render/camera.h"

#include "engine/base/run_scoped.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

const RegisterTypes<Camera> kTypes;

/// By order, and within an order by when they were enabled.
RunScoped<std::vector<Ref<Camera>>> sCameras;

}  // namespace

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.InnerField<&Camera::_lens, &Lens::fieldOfView>("fieldOfView");
    type.InnerField<&Camera::_lens, &Lens::orthographic>("orthographic");
    type.InnerField<&Camera::_lens, &Lens::orthographicSize>("orthographicSize");
    type.InnerField<&Camera::_lens, &Lens::nearClip>("nearClip");
    type.InnerField<&Camera::_lens, &Lens::farClip>("farClip");
    type.Field("viewport", &Camera::_viewport);
    type.Field("order", &Camera::_order);
    type.Field("main", &Camera::_main);
    type.Field("layers", &Camera::_layers);
    type.Field("background", &Camera::_background);
    type.Field("backgroundColor", &Camera::_backgroundColor);
}

Camera* Camera::Main() {
    const auto found = std::ranges::find_if(*sCameras, [](const Ref<Camera>& camera) { return camera->_main; });
    return found != sCameras->end() ? found->Get() : nullptr;
}

std::span<const Ref<Camera>> Camera::All() {
    return *sCameras;
}

void Camera::OnEnable() {
    const auto orderOf = [](const Ref<Camera>& camera) { return camera->_order; };
    // Goes behind cameras of the same order: a new 1 in 0, 1, 2 lands between the 1 and the 2.
    sCameras->insert(std::ranges::upper_bound(*sCameras, _order, {}, orderOf), this);
}

void Camera::OnDisable() {
    std::erase(*sCameras, this);
}

void Camera::SetOrder(int order) {
    _order = order;
    // Only an enabled camera is in the list, so a disabled one just keeps the number for later.
    // The list is sorted by `_order`, so the camera is taken out and put in anew, behind its
    // equals. Naming the class keeps a derived class's `OnEnable` from running as if the camera
    // had been enabled again.
    if (std::erase(*sCameras, this) > 0) Camera::OnEnable();
}

void Camera::SetBackground(CameraBackground background, const Color& color) {
    _background = background;
    _backgroundColor = color;
}

Rect Camera::PixelRect() const {
    // A viewport from 0.5 to 1.5 across is cut to 0.5 to 1, which is 400 to 800 on a screen 800
    // pixels wide.
    const Rect shown = _viewport.Intersection({0, 0, 1, 1});
    const Vec2 corner = shown.Min() * Screen::Size();
    // At least one pixel each way, even for an empty viewport or screen, so that `Aspect` and
    // `ScreenToViewportPoint` never divide by zero.
    return Rect::FromMinMax(corner, glm::max(shown.Max() * Screen::Size(), corner + 1.0f));
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.width / pixels.height;
}

Vec3 Camera::WorldToViewportPoint(const Vec3& point) const {
    // The offset is turned as a direction, which keeps the object's scale out of the result.
    const Vec3 local = Node().DirectionToLocal(point - Node().Position());
    const Vec2 size = ViewSizeAt(local.z);
    // Where the view is 8 by 4, a point 2 right of the axis and 1 above it gives (0.75, 0.75).
    // Where the view has no height there is nothing to divide by, and the middle is given. A point
    // behind the camera shows by its negative z.
    return {size.y != 0 ? Vec2(local) / size + 0.5f : Vec2(0.5f), local.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& point) const {
    // The reverse of `WorldToViewportPoint`: z is the distance along the view, not the distance
    // from the camera to the point.
    return Node().Position() + Node().DirectionToWorld({(Vec2(point) - 0.5f) * ViewSizeAt(point.z), point.z});
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& point) const {
    const Rect pixels = PixelRect();
    return {(Vec2(point) - pixels.Min()) / pixels.Size(), point.z};
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& point) const {
    const Rect pixels = PixelRect();
    return {pixels.Min() + Vec2(point) * pixels.Size(), point.z};
}

Ray Camera::ViewportPointToRay(const Vec2& point) const {
    // Orthographic rays all run parallel to the view. Otherwise the ray leads through the point's
    // place on the plane at distance 1, so the vector made here is longer than 1 away from the
    // middle.
    const Vec3 along = _lens.orthographic ? kForward : Vec3((point - 0.5f) * ViewSizeAt(1), 1);
    return {ViewportToWorldPoint({point, _lens.nearClip}), Node().DirectionToWorld(along)};
}

View Camera::CurrentView() const {
    return {{Node().Position(), Node().Rotation()}, _lens, Aspect()};
}

}  // namespace engine

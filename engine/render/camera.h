#pragma once

#include "engine/base/math/ray.h"
#include "engine/render/view/view.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

/// What a camera shows where it sees nothing.
enum class CameraBackground {
    Sky,
    Color,
    /// What the cameras before it have drawn.
    Keep,
};

/// Looks along its object's z axis, whatever the object's scale, and draws into a part of the screen. Screen points
/// are pixels and viewport points 0..1, both from the bottom left; the z of either is the distance along the view.
/// None of it needs a graphics context.
class Camera : public Component {
public:
    static void Describe(TypeBuilder<Camera>& type);

    /// The first of `All` that is marked `main`, or null.
    static Camera* Main();
    /// The enabled cameras, in the order they draw.
    static std::span<const Ref<Camera>> All();

    const Lens& GetLens() const { return _lens; }
    void SetLens(const Lens& lens) { _lens = lens; }
    float FieldOfView() const { return _lens.fieldOfView; }
    void SetFieldOfView(float degrees) { _lens.fieldOfView = degrees; }

    /// The part of the screen that it draws into, in shares of the screen. What lies off the screen does not count.
    Rect Viewport() const { return _viewport; }
    void SetViewport(const Rect& viewport) { _viewport = viewport; }
    Rect PixelRect() const;
    float Aspect() const;

    /// Cameras of a higher order draw later.
    int Order() const { return _order; }
    void SetOrder(int order);
    LayerMask Layers() const { return _layers; }
    void SetLayers(LayerMask layers) { _layers = layers; }
    CameraBackground Background() const { return _background; }
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackground(CameraBackground background, const Color& color = kBlack);

    Vec3 WorldToViewportPoint(const Vec3& point) const;
    Vec3 WorldToScreenPoint(const Vec3& point) const { return ViewportToScreenPoint(WorldToViewportPoint(point)); }
    Vec3 ViewportToWorldPoint(const Vec3& point) const;
    Vec3 ScreenToWorldPoint(const Vec3& point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
    Vec3 ScreenToViewportPoint(const Vec3& point) const;
    Vec3 ViewportToScreenPoint(const Vec3& point) const;
    /// Rays start on the near plane.
    Ray ViewportPointToRay(const Vec2& point) const;
    Ray ScreenPointToRay(const Vec2& point) const { return ViewportPointToRay(ScreenToViewportPoint({point, 0})); }
    /// The width and height of what it sees at that distance along the view.
    Vec2 ViewSizeAt(float distance) const { return _lens.HalfSizeAt(distance, Aspect()) * 2.0f; }

    View CurrentView() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Lens _lens;
    Rect _viewport{0, 0, 1, 1};
    int _order = 0;
    bool _main = true;
    LayerMask _layers = LayerMask::All();
    CameraBackground _background = CameraBackground::Sky;
    Color _backgroundColor = kBlack;
};

}  // namespace engine

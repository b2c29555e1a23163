/*
 * Fits a canvas to the screen or to its camera's view, and paints the tree below it into a draw
 * list. The pixel size and the reference size give the units, from which the local rectangle and
 * the wanted pose follow. The pose is written only when that fit or the object's own pose has
 * changed. World canvases keep the pose they were given.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_world.h"
#include "engine/ui/graphics/tree_painting.h"

namespace engine {
namespace {

const RegisterTypes<Canvas> kTypes;

/// How many pixels a unit of a world canvas is taken to have at the least, when leaving room for soft edges.
constexpr float kDistantPixelsPerUnit = 0.2f;

}  // namespace

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.ExecutionOrder(-10001);
    type.Field("mode", &Canvas::_mode);
    type.Field("camera", &Canvas::_camera);
    type.Field("planeDistance", &Canvas::_planeDistance);
    type.Field("sortOrder", &Canvas::_sortOrder);
    type.Field("referenceSize", &Canvas::_referenceSize);
    type.Field("hiddenBehindSolids", &Canvas::_hiddenBehindSolids);
}

Camera* Canvas::ViewCamera() const {
    if (_mode == CanvasMode::Overlay) return nullptr;
    // In camera mode without a camera this gives null, which agrees with Mode() reporting an
    // overlay.
    return _mode == CanvasMode::World && !_camera ? Camera::Main() : _camera.Get();
}

void Canvas::SetCamera(Camera* camera) {
    _camera = camera;
    // A disabled canvas can wait, because OnEnable fits it.
    if (IsActiveAndEnabled()) FitToScreen();
}

Rect Canvas::LocalRect() const {
    const Vec2 size = _mode == CanvasMode::World ? _referenceSize : PixelSize() / PixelsPerUnit();
    return Rect::FromMinMax(-size / 2.0f, size / 2.0f);
}

void Canvas::OnEnable() {
    FitToScreen();
    CanvasWorld::Current().Add(*this);
}

void Canvas::OnDisable() {
    CanvasWorld::Current().Remove(*this);
}

Vec2 Canvas::PixelSize() const {
    // At least one pixel each way, so that a camera with an empty rectangle does not lead to a
    // division by zero.
    return Mode() == CanvasMode::Camera ? glm::max(_camera->PixelRect().Size(), 1.0f) : Screen::Size();
}

float Canvas::PixelsPerUnit() const {
    if (_mode == CanvasMode::World) return kDistantPixelsPerUnit;
    const Vec2 ratio = PixelSize() / glm::max(_referenceSize, 1.0f);
    // The smaller ratio makes the whole reference fit. For a reference of 1080 x 1920 on a screen
    // of 2160 x 2400 the ratios are 2 and 1.25, so 1.25 is taken and the canvas measures 1728 x
    // 1920 units.
    return std::min(ratio.x, ratio.y);
}

Canvas::Fit Canvas::WantedFit() const {
    const Vec2 size = LocalRect().Size();
    if (Mode() == CanvasMode::Overlay) return {Vec3(PixelSize() / 2.0f, 0), Quat(), PixelsPerUnit(), size};
    const SceneObject& eye = _camera->Node();
    // The height of the view at the plane, shared among the canvas's units, so that the canvas
    // just fills the view.
    const float scale = _camera->ViewSizeAt(_planeDistance).y / size.y;
    return {eye.Position() + eye.Forward() * _planeDistance, eye.Rotation(), scale, size};
}

void Canvas::FitToScreen() {
    if (_mode == CanvasMode::World) return;
    const Fit fit = WantedFit();
    // Comparing the pose version as well brings the canvas back when something else has moved its
    // object.
    if (fit == _fit && Node().PoseVersion() == _fittedPose) return;
    // Only a new size affects the rectangles below; a new position or scale carries them along.
    if (fit.size != _fit.size) CanvasWorld::MarkLayoutStale();

    const float inherited = Node().Parent() ? Node().Parent()->WorldScale().x : 1;
    Node().SetPose(fit.position, fit.rotation);
    // Divides out the parent's scale: a wanted scale of 3 under a parent of 2 becomes 1.5 locally.
    // A parent scaled to zero cannot be divided out.
    Node().SetLocalScale(Vec3(inherited != 0 ? fit.scale / inherited : fit.scale));
    _fit = fit;
    // Read after the pose is set, so that the canvas does not take its own change for someone
    // else's.
    _fittedPose = Node().PoseVersion();
}

void Canvas::Submit(DrawQueue& queue) {
    _list.Clear();
    Painter painter(_list);
    painter.pixel = 1 / PixelsPerUnit();
    // An overlay's list is in screen pixels already, whereas the other modes hand their transform
    // to the queue.
    if (Mode() == CanvasMode::Overlay) painter.toList = Node().LocalToWorld();
    PaintTree(Node(), painter);
    if (_list.IsEmpty()) return;

    if (Mode() == CanvasMode::Overlay) return queue.AddOverlay(_list, _sortOrder);
    queue.Add(_list, {.toWorld = Node().LocalToWorld(),
                      .layer = Node().GetLayer(),
                      .onlyCamera = _camera,
                      .sortOrder = _sortOrder,
                      .depthTested = _mode == CanvasMode::World && _hiddenBehindSolids});
}

}  // namespace engine

/*
 * Runs the enabled canvases through three points of a frame: routing the pointer, layout, and
 * collecting draws. Layout sorts the canvases, fits them to the screen, and walks their trees
 * again only if the shared stale flag is set. Adding a canvas sets that flag, as does a fit that
 * changes a canvas's size.
 */
#include "engine/ui/canvas_world.h"

#include <tuple>

#include "engine/base/log.h"
#include "engine/base/run_scoped.h"
#include "engine/render/camera.h"
#include "engine/scene/frame_stages.h"
#include "engine/ui/layout/child_layout.h"

namespace engine {
namespace {

RunScoped<CanvasWorld> sWorld;

auto DrawingRank(const Canvas& canvas) {
    // A world canvas that takes no pointer ranks with camera order 0, even though the main camera
    // may show it.
    const Camera* camera = canvas.TakesPointer() ? canvas.ViewCamera() : nullptr;
    // Compared from left to right: false sorts before true, so overlays come last, and the sort
    // order decides only between equal camera orders.
    return std::tuple(canvas.Mode() == CanvasMode::Overlay, camera ? camera->Order() : 0, canvas.SortOrder());
}

}  // namespace

CanvasWorld::CanvasWorld() {
    FrameStages::On(FrameStage::Pointer).Subscribe(this, [this] { _router.RouteFrame(); });
    FrameStages::On(FrameStage::Layout).Subscribe(this, &CanvasWorld::UpdateLayout);
    DrawQueue::Collecting().Subscribe(this, &CanvasWorld::Draw);
}

CanvasWorld& CanvasWorld::Current() {
    return *sWorld;
}

void CanvasWorld::MarkLayoutStale() {
    // Without a world there is nothing to mark, since a new one starts out stale.
    if (CanvasWorld* world = sWorld.Find()) world->_layoutStale = true;
}

void CanvasWorld::UpdateLayout() {
    Sort();
    for (const Ref<Canvas>& canvas : _canvases) canvas->FitToScreen();
    // Tested after the fitting, which may set the flag, and cleared before the placing, so that a
    // mark made meanwhile lasts until the next update.
    if (!std::exchange(_layoutStale, false)) return;
    for (const Ref<Canvas>& canvas : _canvases) PlaceChildren(canvas->Node());
}

void CanvasWorld::Add(Canvas& canvas) {
    _canvases.emplace_back(canvas);
    _layoutStale = true;
}

void CanvasWorld::Remove(Canvas& canvas) {
    std::erase(_canvases, &canvas);
}

void CanvasWorld::Sort() {
    // By insertion: it keeps equal canvases in order without allocating, and they are nearly always sorted already.
    for (size_t i = 1; i < _canvases.size(); ++i) {
        for (size_t j = i; j > 0 && DrawingRank(*_canvases[j]) < DrawingRank(*_canvases[j - 1]); --j) {
            std::swap(_canvases[j], _canvases[j - 1]);
        }
    }
}

void CanvasWorld::PlaceChildren(const SceneObject& parent) {
    // Cells are assigned before the children are placed, and each child before its own children.
    if (ChildLayout* layout = ChildLayout::On(parent)) layout->AssignCells();
    for (const SceneObject& child : parent.Children()) {
        if (!Canvas::ReachesChild(child)) continue;
        if (auto* rect = child.GetComponent<UiRect>()) rect->Place();
        PlaceChildren(child);
    }
}

void CanvasWorld::Draw(DrawQueue& queue) {
    // Repeated here to take in changes made since the layout stage.
    UpdateLayout();
    for (const Ref<Canvas>& canvas : _canvases) Guarded([&] { canvas->Submit(queue); });
}

}  // namespace engine

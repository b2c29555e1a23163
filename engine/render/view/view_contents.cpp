/*
 * Collects what one picture shows and puts it in drawing order. Gather empties the lists, adds the
 * renderers, instance batches and placed lists meant for the camera, and sorts last. Solid and
 * see-through items go to separate lists, and shadow casters to a third that stays unsorted.
 * Meshes worked out for the picture come from a pool that Clear takes back without freeing, so
 * they may be overwritten after it.
 */
#include "engine/render/view/view_contents.h"

#include <ranges>

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/renderer.h"
#include "engine/render/texture/texture.h"
#include "engine/render/view/instances.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// A depth that is no number would leave the sort without an order.
float Sortable(float depth) {
    return std::isnan(depth) ? 0 : depth;
}

}  // namespace

void ViewContents::Gather(const Camera& camera, const View& view, const View* sunView, const DrawQueue& queue) {
    Clear();
    const LayerMask layers = camera.Layers();
    for (const Ref<Renderer>& renderer : Renderer::All()) {
        if (layers.Contains(renderer->Node().GetLayer())) Guarded([&] { Add(*renderer, view, sunView); });
    }
    for (const InstanceBatch& batch : queue.Batches()) {
        if (layers.Contains(batch.layer)) Add(batch, view);
    }
    for (const DrawQueue::PlacedList& list : queue.PlacedLists()) {
        const ListPlacement& placement = list.placement;
        // A list meant for one camera ignores the layers; the others go by layer like everything
        // else.
        if (placement.onlyCamera ? placement.onlyCamera == &camera : layers.Contains(placement.layer)) Add(list, view);
    }
    Sort();
}

void ViewContents::Clear() {
    _solid.clear();
    _seeThrough.clear();
    _casters.clear();
    _shadowed = false;
    _scratchInUse = 0;
}

void ViewContents::Add(const Renderer& renderer, const View& view, const View* sunView) {
    const Bounds bounds = renderer.WorldBounds();
    const bool seen = view.Sees(bounds);
    // Something outside the picture can still throw a shadow into it, so casting is tested against
    // the sun's view alone.
    const bool casts = sunView && renderer.CastsShadows() && sunView->Sees(bounds);
    if (!seen && !casts) return;
    const PlacedMesh placed = renderer.CurrentShape(view, Scratch());
    if (!placed.mesh) return;
    Keep(placed);
    const bool shadowed = sunView && renderer.ReceivesShadows() && sunView->Sees(bounds);
    const auto& slotBounds = placed.mesh->slotBounds;
    // Boxes of single slots are used only from a lasting mesh that has one for each slot;
    // otherwise every slot gets the renderer's whole box.
    const bool slotsMeasured = !IsScratch(*placed.mesh) && slotBounds.size() == placed.mesh->Slots().size();
    for (size_t slot = 0; slot < placed.mesh->Slots().size(); ++slot) {
        const Bounds drawn = slotsMeasured ? slotBounds[slot].Transformed(placed.toWorld) : bounds;
        const SurfaceDraw draw{placed, slot, renderer.LookOf(static_cast<int>(slot)), nullptr, shadowed, drawn};
        if (draw.TriangleCount() == 0) continue;
        if (casts && draw.surface.blend == SurfaceBlend::Solid) _casters.push_back(draw);
        // A solid counts from its far side, which puts a floor after the things that stand on it.
        const float reach = draw.surface.blend == SurfaceBlend::Solid ? glm::length(bounds.Extents()) : 0;
        // For example, a floor centred at depth 10 with a reach of 8 counts as 18, and a crate at
        // depth 10 with a reach of 1 as 11, so the crate is drawn first.
        if (seen) Add(draw, renderer.SortOrder(), view.DepthOf(bounds.center) + reach);
    }
}

void ViewContents::Add(SurfaceDraw draw, int sortOrder, float depth) {
    if (draw.surface.texture) draw.texture = &draw.surface.texture->Pixels();
    _shadowed |= draw.receivesShadows && draw.surface.lit;
    auto& items = draw.surface.blend == SurfaceBlend::Solid ? _solid : _seeThrough;
    items.push_back({draw, sortOrder, Sortable(depth), items.size()});
}

void ViewContents::Add(const InstanceBatch& batch, const View& view) {
    const Bounds bounds = BoundsOf(batch);
    if (!view.Sees(bounds)) return;
    const PlacedMesh placed = ExpandInstances(batch, view, Scratch());
    Keep(placed);
    for (size_t slot = 0; slot < placed.mesh->Slots().size(); ++slot) {
        Add({placed, slot, LookOf(batch), nullptr, false, bounds}, batch.sortOrder, view.DepthOf(bounds.center));
    }
}

void ViewContents::Add(const DrawQueue::PlacedList& list, const View& view) {
    // The fourth column is the placement's origin, which alone gives the depth; these lists are
    // not culled.
    const float depth = view.DepthOf(Vec3(list.placement.toWorld[3]));
    _seeThrough.push_back({list, list.placement.sortOrder, Sortable(depth), _seeThrough.size()});
}

void ViewContents::Sort() {
    std::ranges::sort(_solid, {}, [](const Item& item) { return std::tuple(item.depth, item.sequence); });
    // Sort order comes first, then far to near, so that nearer things blend over farther ones:
    // depths 9 and 5 compare as -9 and -5, which puts 9 first.
    std::ranges::sort(_seeThrough, {},
                      [](const Item& item) { return std::tuple(item.sortOrder, -item.depth, item.sequence); });
}

bool ViewContents::IsScratch(const MeshData& mesh) const {
    const auto inUse = std::views::counted(_scratch.begin(), static_cast<std::ptrdiff_t>(_scratchInUse));
    return std::ranges::any_of(inUse, [&](const MeshData& scratch) { return &scratch == &mesh; });
}

MeshData& ViewContents::Scratch() {
    // A deque leaves its elements in place when it grows at the end, so pointers to meshes already
    // in use stay valid.
    if (_scratchInUse == _scratch.size()) _scratch.emplace_back();
    return _scratch[_scratchInUse];
}

void ViewContents::Keep(const PlacedMesh& placed) {
    // A renderer may answer with another mesh than the scratch one it was offered; that one then
    // stays free for the next caller.
    if (placed.mesh == &_scratch[_scratchInUse]) ++_scratchInUse;
}

}  // namespace engine

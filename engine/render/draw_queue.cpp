/*
 * Collects what one picture shows, leaving out empty lists and batches; overlays are sorted as
 * they are added, the rest keeps its order of arrival.
 */
#include "engine/render/draw_queue.h"

#include "engine/base/log.h"
#include "engine/base/run_scoped.h"

namespace engine {

CallbackList<DrawQueue&>& DrawQueue::Collecting() {
    static RunScoped<CallbackList<DrawQueue&>> collecting;
    return *collecting;
}

void DrawQueue::AddOverlay(const DrawList& list, int sortOrder) {
    if (list.IsEmpty()) return;
    // Inserting after equal orders keeps them as added: a second 5 in 0, 5, 9 lands before the 9.
    _overlays.insert(std::ranges::upper_bound(_overlays, sortOrder, {}, &Overlay::sortOrder), {&list, sortOrder});
}

void DrawQueue::Add(const DrawList& list, const ListPlacement& placement) {
    if (!list.IsEmpty()) _placedLists.push_back({&list, placement});
}

void DrawQueue::Add(const InstanceBatch& batch) {
    if (!batch.instances.empty()) _batches.push_back(batch);
}

void DrawQueue::Collect() {
    _overlays.clear();
    _placedLists.clear();
    _batches.clear();
    Guarded([this] { Collecting().Raise(*this); });
}

}  // namespace engine

#pragma once

#include "engine/render/draw_queue.h"
#include "engine/render/material/surface.h"
#include "engine/render/mesh/placed_mesh.h"
#include "engine/render/view/view.h"

namespace engine {

/// Holds the batch however its instances are turned. The batch must not be empty.
Bounds BoundsOf(const InstanceBatch& batch);
Surface LookOf(const InstanceBatch& batch);
/// Writes all the instances to `target` as one mesh, as `view` sees them.
PlacedMesh ExpandInstances(const InstanceBatch& batch, const View& view, MeshData& target);

}  // namespace engine

#pragma once

#include <deque>
#include <optional>
#include <variant>

#include "engine/render/draw_queue.h"
#include "engine/render/material/surface.h"
#include "engine/render/mesh/placed_mesh.h"
#include "engine/render/view/view.h"

namespace engine {

class Renderer;

/// One slot of a mesh in one look.
struct SurfaceDraw {
    size_t TriangleCount() const { return placed.mesh->Slots()[slot].size() / 3; }
    bool IsTwoSided() const { return placed.twoSided || surface.twoSided; }

    PlacedMesh placed;
    size_t slot = 0;
    Surface surface;
    /// The pixels of the surface's texture, if it has any.
    const Bitmap* texture = nullptr;
    bool receivesShadows = false;
    /// The box in the world that holds it, where that is known: what stands wholly clear of the fog skips it.
    std::optional<Bounds> bounds;
};

/// What one view shows, culled and in the order to draw it. It needs no graphics context, and keeps its memory from
/// one picture to the next.
class ViewContents {
public:
    // Moving it moves no more than plain values and references; the check sees only the variant's throwing paths.
    struct Item {  // NOLINT(bugprone-exception-escape)
        std::variant<SurfaceDraw, DrawQueue::PlacedList> what;
        int sortOrder = 0;
        float depth = 0;
        /// Breaks ties, so that the order never depends on how the sort works.
        size_t sequence = 0;
    };

    /// Becomes what `camera` sees of the enabled renderers and of `queue`. `sunView` is null for no shadows.
    void Gather(const Camera& camera, const View& view, const View* sunView, const DrawQueue& queue);

    /// The steps of `Gather`, for a picture of something else.
    void Clear();
    void Add(const Renderer& renderer, const View& view, const View* sunView);
    void Add(SurfaceDraw draw, int sortOrder, float depth);
    void Sort();

    /// From near to far, so that hidden pixels are never shaded.
    std::span<const Item> Solid() const { return _solid; }
    std::span<const Item> SeeThrough() const { return _seeThrough; }
    /// Whether it was worked out for this picture, such as a skin, and lasts only until the next `Clear`.
    bool IsScratch(const MeshData& mesh) const;
    /// None when nothing in view takes shadows.
    std::span<const SurfaceDraw> ShadowCasters() const {
        return std::span(_casters).first(_shadowed ? _casters.size() : 0);
    }

private:
    void Add(const InstanceBatch& batch, const View& view);
    void Add(const DrawQueue::PlacedList& list, const View& view);
    /// A mesh that is free until the next `Clear`, once `Keep` has been told that it is in use.
    MeshData& Scratch();
    void Keep(const PlacedMesh& placed);

    std::vector<Item> _solid;
    std::vector<Item> _seeThrough;
    std::vector<SurfaceDraw> _casters;
    bool _shadowed = false;
    std::deque<MeshData> _scratch;
    size_t _scratchInUse = 0;
};

}  // namespace engine

#pragma once

#include <span>
#include <vector>

#include "engine/base/callback_list.h"
#include "engine/base/math/rotation.h"
#include "engine/render/draw_list.h"
#include "engine/scene/layer.h"

namespace engine {

class Camera;
class Material;
class Mesh;

/// Where a draw list stands in the scene.
struct ListPlacement {
    Mat4 toWorld;
    /// Every camera that sees this layer draws the list.
    Layer layer;
    /// When set, this camera draws it and no other.
    Ref<const Camera> onlyCamera;
    /// Among a camera's see-through things, higher orders are drawn later; equal ones from far to near.
    int sortOrder = 0;
    /// Whether solid things in front of it hide it.
    bool depthTested = true;
};

/// One copy of a mesh or one quad, in world space.
struct DrawInstance {
    Vec3 position;
    Quat rotation;
    Vec3 size{1, 1, 1};
    /// Multiplies the material's colour.
    Color color;
    /// `InstanceFacing::Stretched` only: from the quad's tail to its head. `size.y` is added to its length.
    Vec3 stretch;
};

enum class InstanceFacing {
    /// The rotation is in the camera's space: a turn about z spins the quad on the screen.
    Camera,
    /// The rotation is in world space.
    World,
    /// The quad's y lies along `DrawInstance::stretch`, and it turns about that towards the camera.
    Stretched,
};

/// Many copies of one thing in one material, such as the particles of a system. They cast no shadows.
struct InstanceBatch {
    std::span<const DrawInstance> instances;
    /// None is a unit quad in the xy plane that faces -z.
    Ref<const Mesh> mesh;
    /// None is a soft unlit dot for quads, and plain lit white for meshes.
    Ref<const Material> material;
    InstanceFacing facing = InstanceFacing::Camera;
    Layer layer;
    /// As `ListPlacement::sortOrder`.
    int sortOrder = 0;
};

/// What one picture shows besides the scene's renderers. Nothing is copied: lists and instances must stay as they are
/// until the picture has been drawn, so keep them as members.
class DrawQueue {
public:
    struct Overlay {
        const DrawList* list;
        int sortOrder;
    };
    struct PlacedList {
        const DrawList* list;
        ListPlacement placement;
    };

    /// Raised at the start of every picture, for subscribers to add what they show. A frame may have no picture or
    /// several, so subscribers must advance nothing. Without a graphics context it is never raised.
    static CallbackList<DrawQueue&>& Collecting();

    /// Drawn over every camera, in screen pixels from the bottom left. Higher orders are drawn later, and equal ones
    /// in the order they were added.
    void AddOverlay(const DrawList& list, int sortOrder);
    void Add(const DrawList& list, const ListPlacement& placement);
    void Add(const InstanceBatch& batch);

    /// Empties the queue and has the subscribers of `Collecting` fill it.
    void Collect();

    std::span<const Overlay> Overlays() const { return _overlays; }
    std::span<const PlacedList> PlacedLists() const { return _placedLists; }
    std::span<const InstanceBatch> Batches() const { return _batches; }

private:
    std::vector<Overlay> _overlays;
    std::vector<PlacedList> _placedLists;
    std::vector<InstanceBatch> _batches;
};

}  // namespace engine

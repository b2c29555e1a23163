#pragma once

#include <optional>

#include "engine/render/draw_queue.h"
#include "engine/scene/scene_object.h"

namespace engine {

enum class CanvasMode {
    /// Over every camera. World positions below it are screen pixels.
    Overlay,
    /// Fills the view of its camera, at a distance in front of it, so that things in the world can fly to it.
    /// While it has no camera it is an overlay.
    Camera,
    /// Stands in the world where its object is, as large as its reference size times the object's scale.
    World,
};

/// The root of an interface. It draws the graphics below it in hierarchy order, parents first, and offers them to the
/// pointer in the opposite order. A canvas below another is a canvas of its own.
///
/// On the screen it sets its object's pose so that the reference size just fits: one side is exactly as long as in
/// the reference, and the other at least as long. Its origin is its centre.
class Canvas : public Component {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    /// The canvas that an object is on, or null.
    static Canvas* Of(const SceneObject& object) {
        return object.GetComponentInParents<Canvas>(Search::IncludeInactive);
    }
    /// Whether a walk down from a canvas goes on into `child`.
    static bool ReachesChild(const SceneObject& child) { return child.IsActiveSelf() && !child.GetComponent<Canvas>(); }

    CanvasMode Mode() const { return _mode == CanvasMode::Camera && !_camera ? CanvasMode::Overlay : _mode; }
    /// Null for an overlay. A world canvas without a camera of its own is seen through the main one.
    Camera* ViewCamera() const;
    void SetCamera(Camera* camera);
    float PlaneDistance() const { return _planeDistance; }

    /// Higher orders are drawn later. Overlays come after all others.
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }

    Rect LocalRect() const;
    /// A world canvas does so only when it has been given a camera.
    bool TakesPointer() const { return _mode != CanvasMode::World || _camera; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CanvasWorld;

    /// What a canvas on the screen was last fitted to.
    struct Fit {
        Vec3 position;
        Quat rotation;
        float scale = 0;
        Vec2 size;

        bool operator==(const Fit&) const = default;
    };

    Vec2 PixelSize() const;
    float PixelsPerUnit() const;
    Fit WantedFit() const;
    void FitToScreen();
    void Submit(DrawQueue& queue);

    CanvasMode _mode = CanvasMode::Overlay;
    Ref<Camera> _camera;
    float _planeDistance = 10;
    int _sortOrder = 0;
    Vec2 _referenceSize{1080, 1920};
    /// World canvases only: whether solid things in front of it hide it.
    bool _hiddenBehindSolids = true;

    Fit _fit;
    uint32_t _fittedPose = 0;
    DrawList _list;
};

}  // namespace engine

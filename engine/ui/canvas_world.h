#pragma once

#include <span>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/pointer/pointer_router.h"

namespace engine {

/// The run's enabled canvases, and their share of each frame: pointer events, layout and drawing. A frame in which
/// nothing has changed only checks that the screen and the cameras are as they were.
class CanvasWorld : public Trackable {
public:
    CanvasWorld();
    static CanvasWorld& Current();

    /// Has rectangles placed again before they are next drawn or picked.
    static void MarkLayoutStale();
    /// Brings every rectangle to its place now, for code that cannot wait for the end of the frame.
    void UpdateLayout();

    /// In the order in which they are drawn, as of the last `UpdateLayout`.
    std::span<const Ref<Canvas>> Canvases() const { return _canvases; }

private:
    friend class Canvas;

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Sort();
    static void PlaceChildren(const SceneObject& parent);
    void Draw(DrawQueue& queue);

    std::vector<Ref<Canvas>> _canvases;
    PointerRouter _router;
    bool _layoutStale = true;
};

}  // namespace engine

#pragma once

#include <optional>

#include "engine/platform/window/window.h"
#include "engine/render/frame_renderer.h"

namespace engine {

/// Takes pictures of the running engine with no display. The graphics context is made for the first of them.
class OffScreenView {
public:
    /// Smooths edges as `antiAliasing` says, or as the context affords.
    explicit OffScreenView(std::optional<AntiAliasing> antiAliasing = std::nullopt) : _antiAliasing(antiAliasing) {}

    /// The world as it is now, at the screen's size, until the next. Throws `Failure` where nothing can be drawn.
    const Bitmap& Capture();
    /// Of the last picture.
    const DrawStatistics& Statistics() const { return _renderer.value().Statistics(); }

private:
    std::optional<AntiAliasing> _antiAliasing;
    std::optional<Window> _window;
    std::optional<FrameRenderer> _renderer;
    /// Kept, as a window keeps its surface, so that a picture a frame costs no fresh memory.
    Bitmap _picture;
};

}  // namespace engine

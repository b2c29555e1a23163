#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/render/anti_aliasing.h"
#include "engine/render/bitmap.h"

namespace engine {

/// What the last picture took.
struct DrawStatistics {
    int drawCalls = 0;
    /// Sent for the cameras, after culling.
    int triangles = 0;
    int shadowTriangles = 0;
};

/// Draws the running engine's cameras and draw queue. It is the only way to the graphics card: an OpenGL ES 3.0
/// context must be current for as long as it lives. The context's own surface needs no depth buffer and must not be
/// multisampled. It may outlive a run, and subscribes to nothing: whoever owns the window calls `Draw`, normally from
/// the frame's Draw stage, and presents the result.
class FrameRenderer {
public:
    /// Smooths edges as `antiAliasing` says, or by default as the context affords: with samples on a graphics card, and
    /// with the filter on a software rasteriser. Throws `Failure` when the context cannot do what is needed.
    explicit FrameRenderer(std::optional<AntiAliasing> antiAliasing = std::nullopt);
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;
    ~FrameRenderer();

    /// Draws the scene as it is now onto the context's surface, which is `size` pixels large. Advances nothing.
    /// Returns whether the picture is new: one that has not changed is not copied to the surface again, so that
    /// there is nothing new to present.
    bool Draw(Vec2i size);
    /// Copies the last picture to the context's surface again, for a window that has lost what it showed.
    void Show() const;

    /// The last picture.
    Bitmap ReadPixels() const;
    /// Into `picture`, whose memory it keeps where it can: a picture a frame need not cost a fresh block of memory.
    void ReadPixels(Bitmap& picture) const;
    /// Throws `Failure` when the file cannot be written.
    void WritePng(const std::filesystem::path& path) const { ReadPixels().WritePng(path); }

    const DrawStatistics& Statistics() const;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace engine

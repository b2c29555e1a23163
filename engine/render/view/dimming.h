#pragma once

#include <optional>
#include <span>

#include "engine/render/draw_queue.h"

namespace engine {

/// Where the overlays dim the whole picture: a plain rectangle over all of it, nearly opaque, as a menu lays over
/// the world. What lies behind it shows only faintly, so it need not be drawn as often as what lies in front.
struct Dimming {
    /// The overlay that holds it, the command in that overlay's list, and the end of its two triangles in the list's
    /// indices: rectangles of one kind run together into one command.
    size_t overlay = 0;
    size_t command = 0;
    uint32_t endIndex = 0;
    /// How many dimmings lie beneath it: one more once a menu opens over another.
    size_t beneath = 0;

    /// Whether it is the same veil as `other`, though what lies behind it in its list may have grown or shrunk.
    bool SameAs(const Dimming& other) const { return overlay == other.overlay && beneath == other.beneath; }
};

/// At least this opaque: the rest shows through.
inline constexpr float kDimmingOpacity = 0.75f;

/// The last dimming among the overlays, over a picture of `size` pixels, with those beneath it counted.
std::optional<Dimming> FindDimming(std::span<const DrawQueue::Overlay> overlays, Vec2 size);

}  // namespace engine

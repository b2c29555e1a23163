#pragma once

#include "engine/render/gl/list_drawer.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/gl/surface_drawer.h"

namespace engine {

/// Draws the contents of one view into the bound framebuffer.
class ViewDrawer {
public:
    struct Pass {
        const View& view;
        const ViewContents& contents;
        const Lighting& lighting;
        /// Where in the framebuffer.
        Rect pixels;
        const View* sunView = nullptr;
        bool sky = false;
        /// What to fill the pixels with first, if anything.
        std::optional<Color> clearColor;
    };

    ViewDrawer(GpuCopies& copies, ListDrawer& lists, DrawStatistics& statistics)
        : _lists(lists), _statistics(statistics), _surfaces(copies), _shadows(copies) {}

    /// `target` must have been begun.
    void Draw(RenderTarget& target, const Pass& pass);
    /// Draws each of `draws` as it would be drawn in `view`, with a shadow map that holds nothing, when `sunView` is
    /// given; into the bound framebuffer, and counting nothing.
    void Warm(const View& view, const Lighting& lighting, const View* sunView, std::span<const SurfaceDraw> draws);

    /// Keeps what is drawn and cleared from now on to those pixels.
    static void Confine(const Rect& pixels);
    /// Clears the depth and, if one is given, the colour.
    static void Clear(const std::optional<Color>& color);

private:
    /// Returns the triangles of a surface drawn, and 0 for a list.
    int Draw(const ViewContents::Item& item, const View& view);

    ListDrawer& _lists;
    DrawStatistics& _statistics;
    SurfaceDrawer _surfaces;
    ShadowMap _shadows;
};

}  // namespace engine

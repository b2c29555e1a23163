#pragma once

#include "engine/render/gl/render_target.h"
#include "engine/render/gl/view_drawer.h"
#include "engine/render/texture/texture.h"

namespace engine {

/// Draws the models of icon textures into their pixels.
class IconPainter {
public:
    explicit IconPainter(ViewDrawer& drawer) : _drawer(drawer) {}

    /// Paints every icon whose pixels have been asked for since the last call. Leaves its own framebuffer bound.
    void PaintWaiting();

private:
    void Paint(const Texture& texture);
    void Gather(const IconSubject& subject, const View& view);

    ViewDrawer& _drawer;
    RenderTarget _target{AntiAliasing::Samples};
    ViewContents _contents;
};

}  // namespace engine

#pragma once

#include <unordered_set>

#include "engine/render/gl/view_drawer.h"

namespace engine {

class Renderer;

/// A software rasteriser makes its code for a mix of shader and state when that mix is first drawn, which stops the
/// picture for a tenth of a second or more. This draws every mix that some renderers, the living materials and the
/// living textures use and that has not been drawn yet, once, into a picture of its own that is thrown away, so that
/// the wait falls where it is called: when a scene has loaded. It remembers the mixes for as long as it lives.
class WarmUp {
public:
    explicit WarmUp(AntiAliasing antiAliasing) : _target(antiAliasing) {}

    /// Seen through `view` and lit as the scene is, with shadows when `sunView` is given. Leaves the framebuffer,
    /// the viewport and the switches that drawing sets as they fall.
    void Draw(ViewDrawer& views, ListDrawer& lists, std::span<Renderer* const> renderers, const View& view,
              const Lighting& lighting, const View* sunView);

private:
    RenderTarget _target;
    /// One small triangle, drawn with each mix.
    MeshData _triangle;
    /// A little of each texture, drawn as an overlay would.
    DrawList _overlays;
    std::unordered_set<uint32_t> _warmed;
};

}  // namespace engine

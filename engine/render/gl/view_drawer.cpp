/*
 * Draws one view in a fixed order: shadow map, clearing, solids, sky, edge smoothing, then
 * see-through items. The sky follows the solids so that covered pixels are not shaded twice, and
 * see-through items come last because they blend with what is already there. Triangles and draw
 * calls are counted along the way.
 */
#include "engine/render/gl/view_drawer.h"

namespace engine {
namespace {

/// A software rasteriser starts shading only once the commands before it are flushed, and the main thread waits while
/// it shades. Flushing the solids every so many triangles lets its threads shade the first while the rest are sent.
constexpr int kTrianglesBetweenFlushes = 10000;

}  // namespace

void ViewDrawer::Draw(RenderTarget& target, const Pass& pass) {
    const auto casters = pass.contents.ShadowCasters();
    // Without casters no map is drawn, and surfaces get programs that look up no shadows.
    const View* sunView = casters.empty() ? nullptr : pass.sunView;
    if (sunView) _shadows.Draw(*sunView, casters);
    for (const SurfaceDraw& caster : casters) _statistics.shadowTriangles += static_cast<int>(caster.TriangleCount());
    _statistics.drawCalls += static_cast<int>(casters.size()) + pass.sky;

    // Has to follow the shadow map, which changes the viewport and turns the scissor test off.
    Confine(pass.pixels);
    Clear(pass.clearColor);
    _surfaces.Begin(pass.view, pass.lighting, sunView);
    int unflushed = 0;
    for (const ViewContents::Item& item : pass.contents.Solid()) {
        // Lists add 0 here. Meshes of 6000 and 5000 triangles flush after the second, and counting
        // starts again.
        unflushed += Draw(item, pass.view);
        if (unflushed < kTrianglesBetweenFlushes) continue;
        glFlush();
        unflushed = 0;
    }
    if (pass.sky) _surfaces.DrawSky(pass.view);
    if (!pass.contents.Solid().empty()) target.SmoothEdges();
    Confine(pass.pixels);
    for (const ViewContents::Item& item : pass.contents.SeeThrough()) Draw(item, pass.view);
}

void ViewDrawer::Warm(const View& view, const Lighting& lighting, const View* sunView,
                      std::span<const SurfaceDraw> draws) {
    if (sunView) _shadows.Draw(*sunView, {});
    // A single pixel is enough: drawing each surface once builds its program, so a later frame
    // need not wait for that.
    Confine(Rect{0, 0, 1, 1});
    Clear(kBlack);
    _surfaces.Begin(view, lighting, sunView);
    for (const SurfaceDraw& draw : draws) _surfaces.Draw(draw);
}

void ViewDrawer::Confine(const Rect& pixels) {
    const Vec2i corner(RoundToInt(pixels.x), RoundToInt(pixels.y));
    // Rounds both corners rather than the size, so neighbouring areas meet: 0 to 10.4 and 10.4 to
    // 20 become 0 to 10 and 10 to 20.
    const Vec2i size = Vec2i(RoundToInt(pixels.Max().x), RoundToInt(pixels.Max().y)) - corner;
    glViewport(corner.x, corner.y, size.x, size.y);
    // The viewport does not limit `glClear`, but the scissor does.
    glScissor(corner.x, corner.y, size.x, size.y);
    glEnable(GL_SCISSOR_TEST);
}

void ViewDrawer::Clear(const std::optional<Color>& color) {
    // The sky and see-through surfaces leave depth writes off, and then clearing depth would do
    // nothing.
    glDepthMask(GL_TRUE);
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

int ViewDrawer::Draw(const ViewContents::Item& item, const View& view) {
    if (const auto* list = std::get_if<DrawQueue::PlacedList>(&item.what)) {
        _lists.Draw(*list->list, view.worldToClip * list->placement.toWorld, list->placement.depthTested);
        return 0;
    }
    const auto& draw = std::get<SurfaceDraw>(item.what);
    _surfaces.Draw(draw);
    const int triangles = static_cast<int>(draw.TriangleCount());
    ++_statistics.drawCalls;
    _statistics.triangles += triangles;
    return triangles;
}

}  // namespace engine

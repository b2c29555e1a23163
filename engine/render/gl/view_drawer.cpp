#include "engine/render/gl/view_drawer.h"

namespace engine {

void ViewDrawer::Draw(RenderTarget& target, const Pass& pass) {
    const auto casters = pass.contents.ShadowCasters();
    const View* sunView = casters.empty() ? nullptr : pass.sunView;
    if (sunView) _shadows.Draw(*sunView, casters);
    for (const SurfaceDraw& caster : casters) _statistics.shadowTriangles += static_cast<int>(caster.TriangleCount());
    _statistics.drawCalls += static_cast<int>(casters.size()) + pass.sky;

    Confine(pass.pixels);
    Clear(pass.clearColor);
    _surfaces.Begin(pass.view, pass.lighting, sunView);
    for (const ViewContents::Item& item : pass.contents.Solid()) Draw(item, pass.view);
    if (pass.sky) _surfaces.DrawSky(pass.view);
    if (!pass.contents.Solid().empty()) target.SmoothEdges();
    Confine(pass.pixels);
    for (const ViewContents::Item& item : pass.contents.SeeThrough()) Draw(item, pass.view);
}

void ViewDrawer::Warm(const View& view, const Lighting& lighting, const View* sunView,
                      std::span<const SurfaceDraw> draws) {
    if (sunView) _shadows.Draw(*sunView, {});
    Confine(Rect{0, 0, 1, 1});
    Clear(kBlack);
    _surfaces.Begin(view, lighting, sunView);
    for (const SurfaceDraw& draw : draws) _surfaces.Draw(draw);
}

void ViewDrawer::Confine(const Rect& pixels) {
    const Vec2i corner(RoundToInt(pixels.x), RoundToInt(pixels.y));
    const Vec2i size = Vec2i(RoundToInt(pixels.Max().x), RoundToInt(pixels.Max().y)) - corner;
    glViewport(corner.x, corner.y, size.x, size.y);
    glScissor(corner.x, corner.y, size.x, size.y);
    glEnable(GL_SCISSOR_TEST);
}

void ViewDrawer::Clear(const std::optional<Color>& color) {
    glDepthMask(GL_TRUE);
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void ViewDrawer::Draw(const ViewContents::Item& item, const View& view) {
    if (const auto* list = std::get_if<DrawQueue::PlacedList>(&item.what)) {
        _lists.Draw(*list->list, view.worldToClip * list->placement.toWorld, list->placement.depthTested);
        return;
    }
    const auto& draw = std::get<SurfaceDraw>(item.what);
    _surfaces.Draw(draw);
    ++_statistics.drawCalls;
    _statistics.triangles += static_cast<int>(draw.TriangleCount());
}

}  // namespace engine

#include "engine/render/frame_renderer.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/camera.h"
#include "engine/render/gl/icon_painter.h"
#include "engine/render/lights.h"

namespace engine {
namespace {

AntiAliasing AffordableAntiAliasing() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const bool inSoftware = name && std::string_view(name).find("pipe") != std::string_view::npos;
    return inSoftware ? AntiAliasing::Filter : AntiAliasing::Samples;
}

}  // namespace

struct FrameRenderer::Parts {
    explicit Parts(AntiAliasing antiAliasing) : target(antiAliasing) {}

    void DrawCameras(Vec2i size);
    void DrawCamera(const Camera& camera, const Lighting& lighting, Vec2i size);
    void DrawOverlays(Vec2 size);

    DrawStatistics statistics;
    GpuCopies copies;
    ListDrawer lists{copies, statistics};
    ViewDrawer views{copies, lists, statistics};
    IconPainter icons{views};
    RenderTarget target;
    DrawQueue queue;
    ViewContents contents;
};

FrameRenderer::FrameRenderer(std::optional<AntiAliasing> antiAliasing)
    : _parts(std::make_unique<Parts>(antiAliasing.value_or(AffordableAntiAliasing()))) {}

FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::Draw(Vec2i size) {
    size = glm::max(size, 1);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    _parts->copies.DropOrphans();
    _parts->queue.Collect();
    _parts->icons.PaintWaiting();
    _parts->statistics = {};
    _parts->DrawCameras(size);
    _parts->DrawOverlays(size);
    _parts->target.Finish();
    _parts->target.Show();
}

Bitmap FrameRenderer::ReadPixels() const {
    return _parts->target.Read();
}

const DrawStatistics& FrameRenderer::Statistics() const {
    return _parts->statistics;
}

void FrameRenderer::Parts::DrawCameras(Vec2i size) {
    const auto cameras = Camera::All();
    const Lighting lighting = CurrentLighting();
    target.Begin(size);
    const bool covered = !cameras.empty() && cameras.front()->Background() != CameraBackground::Keep &&
                         cameras.front()->Viewport() == Rect{0, 0, 1, 1};
    ViewDrawer::Confine(Rect::FromMinMax({}, size));
    if (!covered) ViewDrawer::Clear(kBlack);
    for (const Ref<Camera>& camera : cameras) DrawCamera(*camera, lighting, size);
}

void FrameRenderer::Parts::DrawCamera(const Camera& camera, const Lighting& lighting, Vec2i size) {
    const Rect viewport = camera.Viewport().Intersection({0, 0, 1, 1});
    if (viewport.width <= 0 || viewport.height <= 0) return;
    const View view = camera.CurrentView();
    const View sunView = ShadowMap::SunViewFor(view, lighting);
    contents.Gather(camera, view, lighting.sun.shadowStrength > 0 ? &sunView : nullptr, queue);

    const CameraBackground background = camera.Background();
    const Rect pixels = Rect::FromMinMax(viewport.Min() * Vec2(size), viewport.Max() * Vec2(size));
    const auto color =
        background == CameraBackground::Color ? std::optional(camera.BackgroundColor().WithAlpha(1)) : std::nullopt;
    views.Draw(target, {view, contents, lighting, pixels, &sunView, background == CameraBackground::Sky, color});
}

void FrameRenderer::Parts::DrawOverlays(Vec2 size) {
    ViewDrawer::Confine(Rect::FromMinMax({}, size));
    const Mat4 toClip = glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -1e5f, 1e5f);
    for (const DrawQueue::Overlay& overlay : queue.Overlays()) lists.Draw(*overlay.list, toClip, false);
}

}  // namespace engine

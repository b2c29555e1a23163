#include "engine/render/frame_renderer.h"

#include <deque>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/camera.h"
#include "engine/render/gl/icon_painter.h"
#include "engine/render/lights.h"
#include "engine/render/view/fingerprint.h"
#include "engine/render/view/repeated_steps.h"

namespace engine {
namespace {

AntiAliasing AffordableAntiAliasing() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const bool inSoftware = name && std::string_view(name).find("pipe") != std::string_view::npos;
    return inSoftware ? AntiAliasing::Filter : AntiAliasing::Samples;
}

}  // namespace

/// What one camera draws, worked out before anything is drawn.
struct CameraStep {
    View view;
    View sunView;
    Rect pixels;
    bool sky;
    std::optional<Color> clearColor;
};

struct FrameRenderer::Parts {
    /// Gathers what every camera sees, and gives the fingerprints of the steps of the picture: one for each camera
    /// and the last for the overlays.
    std::span<const uint64_t> Prepare(Vec2i size);
    void DrawSteps(Vec2i size, const RepeatedSteps::Plan& plan);
    void DrawCamera(size_t index);
    void DrawOverlays(Vec2 size);

    DrawStatistics statistics;
    /// Of the picture as it was kept.
    DrawStatistics keptStatistics;
    GpuCopies copies;
    ListDrawer lists{copies, statistics};
    ViewDrawer views{copies, lists, statistics};
    IconPainter icons{views};
    RenderTarget target{AffordableAntiAliasing()};
    DrawQueue queue;
    Lighting lighting;
    bool covered = false;
    std::vector<CameraStep> cameras;
    /// One for each camera; a deque, so that growing it moves none.
    std::deque<ViewContents> contents;
    std::vector<uint64_t> prints;
    RepeatedSteps repeated;
};

FrameRenderer::FrameRenderer() : _parts(std::make_unique<Parts>()) {}

FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::Draw(Vec2i size) {
    size = glm::max(size, 1);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    _parts->copies.DropOrphans();
    _parts->queue.Collect();
    _parts->icons.PaintWaiting();
    const auto prints = _parts->Prepare(size);
    try {
        _parts->DrawSteps(size, _parts->repeated.Next(prints, _parts->target.CanKeep()));
    } catch (...) {
        _parts->repeated.Forget();
        throw;
    }
    _parts->target.Show();
}

Bitmap FrameRenderer::ReadPixels() const {
    return _parts->target.Read();
}

const DrawStatistics& FrameRenderer::Statistics() const {
    return _parts->statistics;
}

std::span<const uint64_t> FrameRenderer::Parts::Prepare(Vec2i size) {
    const auto all = Camera::All();
    lighting = CurrentLighting();
    covered = !all.empty() && all.front()->Background() != CameraBackground::Keep &&
              all.front()->Viewport() == Rect{0, 0, 1, 1};
    cameras.clear();
    prints.clear();
    Fingerprint print;
    print.Add(size);
    print.Add(all.size());
    print.Add(covered);
    print.Add(lighting);
    for (const Ref<Camera>& camera : all) {
        const Rect viewport = camera->Viewport().Intersection({0, 0, 1, 1});
        if (viewport.width <= 0 || viewport.height <= 0) continue;
        const View view = camera->CurrentView();
        const View sunView = ShadowMap::SunViewFor(view, lighting);
        if (contents.size() == cameras.size()) contents.emplace_back();
        ViewContents& seen = contents[cameras.size()];
        seen.Gather(*camera, view, lighting.sun.shadowStrength > 0 ? &sunView : nullptr, queue);
        const CameraBackground background = camera->Background();
        const auto color = background == CameraBackground::Color ? std::optional(camera->BackgroundColor().WithAlpha(1))
                                                                 : std::nullopt;
        const Rect pixels = Rect::FromMinMax(viewport.Min() * Vec2(size), viewport.Max() * Vec2(size));
        cameras.push_back({view, sunView, pixels, background == CameraBackground::Sky, color});
        print.Add(view);
        print.Add(sunView);
        print.Add(pixels);
        print.Add(background);
        if (color) print.Add(*color);
        print.Add(seen);
        prints.push_back(print.Value());
    }
    for (const DrawQueue::Overlay& overlay : queue.Overlays()) print.Add(*overlay.list);
    prints.push_back(print.Value());
    return prints;
}

void FrameRenderer::Parts::DrawSteps(Vec2i size, const RepeatedSteps::Plan& plan) {
    // The statistics stay those of the picture that is shown.
    if (plan.unchanged) return;
    target.Begin(size);
    size_t first = 0;
    if (plan.restore) {
        target.Restore();
        statistics = keptStatistics;
        first = *plan.restore + 1;
    } else {
        statistics = {};
        ViewDrawer::Confine(Rect::FromMinMax({}, size));
        if (!covered) ViewDrawer::Clear(kBlack);
    }
    for (size_t index = first; index < cameras.size(); ++index) {
        DrawCamera(index);
        if (plan.keep == index) {
            target.Keep();
            keptStatistics = statistics;
        }
    }
    DrawOverlays(size);
    target.Finish();
}

void FrameRenderer::Parts::DrawCamera(size_t index) {
    const CameraStep& step = cameras[index];
    views.Draw(target, {step.view, contents[index], lighting, step.pixels, &step.sunView, step.sky, step.clearColor});
}

void FrameRenderer::Parts::DrawOverlays(Vec2 size) {
    ViewDrawer::Confine(Rect::FromMinMax({}, size));
    const Mat4 toClip = glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -1e5f, 1e5f);
    for (const DrawQueue::Overlay& overlay : queue.Overlays()) lists.Draw(*overlay.list, toClip, false);
}

}  // namespace engine

#include "engine/render/frame_renderer.h"

#include <deque>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/camera.h"
#include "engine/render/gl/icon_painter.h"
#include "engine/render/gl/layer_blender.h"
#include "engine/render/gl/warm_up.h"
#include "engine/render/lights.h"
#include "engine/render/renderers/renderer.h"
#include "engine/render/view/changed_area.h"
#include "engine/render/view/dimming.h"
#include "engine/render/view/fingerprint.h"
#include "engine/render/view/repeated_steps.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

AntiAliasing AffordableAntiAliasing() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const bool inSoftware = name && std::string_view(name).find("pipe") != std::string_view::npos;
    return inSoftware ? AntiAliasing::Filter : AntiAliasing::Samples;
}

/// What lies behind a menu's dimming is drawn again at most this often; the menu in front in every picture.
constexpr double kBehindDimmingSeconds = 1.0 / 12;
/// And at this share of the picture's width and height, since it shows only faintly.
constexpr int kBehindDimmingShrink = 2;

float Area(const Rect& rect) {
    return std::max(rect.width, 0.0f) * std::max(rect.height, 0.0f);
}

/// Draws into the whole of a picture of `size` pixels, or only within `only`.
void Confine(Vec2 size, const std::optional<Rect>& only) {
    ViewDrawer::Confine(Rect::FromMinMax({}, size));
    if (!only) return;
    const Vec2i low = glm::max(Vec2i(glm::floor(only->Min())), 0);
    const Vec2i high = glm::max(Vec2i(glm::ceil(only->Max())), low);
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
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
    explicit Parts(AntiAliasing antiAliasing) : target(antiAliasing), warmUp(antiAliasing) {}

    /// Gathers what every camera sees, and gives the fingerprints of the steps of the picture: one for each camera,
    /// then, under a dimming, one for the overlays up to it, and the last for the rest of the overlays.
    std::span<const uint64_t> Prepare(Vec2i size);
    /// Adds what `camera` sees to `print`, or only that its view has moved.
    void AddContents(Fingerprint& print, const ViewContents& seen, size_t camera);
    /// Under a dimming, what lies behind it stands as it was last drawn until it is due again.
    void HoldBehindDimming(Vec2i size);
    /// Once the scenes have changed, draws what their renderers will need off screen, so that a software
    /// rasteriser does not stop in play to make its code for it. Needs the cameras of `Prepare`.
    void WarmUpAfterLoad();
    void DrawSteps(Vec2i size, const RepeatedSteps::Plan& plan);
    void DrawCamera(size_t index);
    /// All that lies behind the dimming and the dimming itself, at a lower resolution, scaled up into the picture.
    void DrawBehindSmall(Vec2i size);
    /// The overlays behind the dimming, or those in front of it; with no dimming, all are in front. Into `pixels`
    /// of the framebuffer, the whole picture by default, and only within `only`, when given.
    void DrawOverlays(Vec2 size, bool behind, std::optional<Vec2> pixels = std::nullopt,
                      const std::optional<Rect>& only = std::nullopt);
    /// Where this picture can differ from the last, when only the overlays in front of the dimming have changed.
    std::optional<Rect> ChangedInFront(const RepeatedSteps::Plan& plan) const;
    /// The overlays in front of the dimming, only within `changed` when only they have changed. Over what lies behind
    /// drawn anew, their layer is laid instead, once brought up to date, where they have changed little since it was
    /// drawn or since the last picture.
    void DrawFront(Vec2i size, const std::optional<Rect>& changed);
    /// Draws the layer again within `pixels`, or all of it.
    void DrawLayer(Vec2i size, const std::optional<Rect>& pixels);
    std::span<const DrawCommand> OverlayCommands(size_t overlay, bool behind);
    /// The step that ends with the dimming.
    size_t BehindStep() const { return cameras.size(); }

    DrawStatistics statistics;
    /// Of the picture as it was kept.
    DrawStatistics keptStatistics;
    GpuCopies copies;
    ListDrawer lists{copies, statistics};
    ViewDrawer views{copies, lists, statistics};
    IconPainter icons{views};
    RenderTarget target;
    WarmUp warmUp;
    /// The scenes that were loaded when it last warmed up.
    std::vector<Identity> warmedScenes;
    /// What lies behind a dimming is drawn into this one, made when first needed. Only a target that keeps copies
    /// has dimmings, so it filters too.
    std::optional<RenderTarget> small;
    DrawQueue queue;
    Lighting lighting;
    bool covered = false;
    std::vector<CameraStep> cameras;
    /// One for each camera; a deque, so that growing it moves none.
    std::deque<ViewContents> contents;
    std::vector<uint64_t> prints;
    /// Of each camera's view in the last picture, and a count that gives a picture that has moved a print of its own.
    std::vector<uint64_t> lastViews;
    uint64_t moves = 0;
    RepeatedSteps repeated;
    std::optional<Dimming> dimming;
    /// The commands of the dimming's overlay, split at the end of the dimming.
    std::vector<DrawCommand> splitCommands;
    /// The pieces in front of the dimming, in this picture and the last one drawn, with the print of what lay
    /// behind it then.
    std::vector<DrawnPiece> front;
    std::vector<DrawnPiece> lastFront;
    std::optional<uint64_t> lastBehind;
    /// What lies in front of a dimming is drawn over nothing into this one, made when first needed, and laid over
    /// what lies behind; so when only what lies behind changes, it need not be drawn again.
    std::optional<RenderTarget> frontLayer;
    std::optional<LayerBlender> blender;
    /// The pieces that the layer holds, and its size.
    std::vector<DrawnPiece> layerPieces;
    Vec2i layerSize{};
    /// The prints of the steps up to the dimming as they were last drawn, and when, at what size and where the
    /// dimming was.
    std::vector<uint64_t> heldPrints;
    std::optional<Dimming> heldDimming;
    double heldSince = 0;
    Vec2i heldSize{};
};

FrameRenderer::FrameRenderer(std::optional<AntiAliasing> antiAliasing)
    : _parts(std::make_unique<Parts>(antiAliasing.value_or(AffordableAntiAliasing()))) {}

FrameRenderer::~FrameRenderer() = default;

bool FrameRenderer::Draw(Vec2i size) {
    size = glm::max(size, 1);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    _parts->copies.DropOrphans();
    _parts->queue.Collect();
    _parts->icons.PaintWaiting();
    const auto prints = _parts->Prepare(size);
    _parts->WarmUpAfterLoad();
    try {
        const auto keepAt = _parts->dimming ? std::optional(_parts->BehindStep()) : std::nullopt;
        const RepeatedSteps::Plan plan = _parts->repeated.Next(prints, _parts->target.CanKeep(), keepAt);
        _parts->DrawSteps(size, plan);
        if (plan.unchanged) return false;
    } catch (...) {
        _parts->repeated.Forget();
        throw;
    }
    Show();
    return true;
}

void FrameRenderer::Show() const {
    _parts->target.Show();
}

Bitmap FrameRenderer::ReadPixels() const {
    return _parts->target.Read();
}

void FrameRenderer::ReadPixels(Bitmap& picture) const {
    _parts->target.Read(picture);
}

const DrawStatistics& FrameRenderer::Statistics() const {
    return _parts->statistics;
}

void FrameRenderer::Parts::AddContents(Fingerprint& print, const ViewContents& seen, size_t camera) {
    Fingerprint viewPrint;
    viewPrint.Add(cameras[camera].view);
    viewPrint.Add(cameras[camera].sunView);
    if (lastViews.size() <= camera) lastViews.resize(camera + 1);
    const bool moved = std::exchange(lastViews[camera], viewPrint.Value()) != viewPrint.Value();
    // A picture seen from a view that has moved has changed, whatever it holds: a print of its own says so for less
    // than the hashing of all that it holds, skins and all.
    if (moved) {
        print.Add(++moves);
    } else {
        print.Add(seen);
    }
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
        AddContents(print, seen, cameras.size() - 1);
        prints.push_back(print.Value());
    }
    // Copies are what let the picture behind a dimming stand, so without them there is none.
    dimming = target.CanKeep() ? FindDimming(queue.Overlays(), size) : std::nullopt;
    if (dimming) {
        for (size_t overlay = 0; overlay <= dimming->overlay; ++overlay)
            print.Add(*queue.Overlays()[overlay].list, OverlayCommands(overlay, true));
        prints.push_back(print.Value());
        HoldBehindDimming(size);
        print = {};
        print.Add(prints.back());
        front.clear();
        for (size_t overlay = 0; overlay < queue.Overlays().size(); ++overlay) {
            for (const DrawCommand& command : OverlayCommands(overlay, false))
                AddPieces(*queue.Overlays()[overlay].list, command, front);
        }
    }
    for (size_t overlay = 0; overlay < queue.Overlays().size(); ++overlay)
        print.Add(*queue.Overlays()[overlay].list, OverlayCommands(overlay, false));
    prints.push_back(print.Value());
    return prints;
}

void FrameRenderer::Parts::HoldBehindDimming(Vec2i size) {
    const auto behind = std::span(prints).first(BehindStep() + 1);
    const double now = Time::UnscaledNow();
    // A little early rather than a frame late, as frames come at uneven times.
    const bool due = now - heldSince >= kBehindDimmingSeconds - 0.002 || now < heldSince;
    // What lies behind moves with the dimming, as when a menu opens over another.
    if (!due && heldSize == size && heldDimming && heldDimming->SameAs(*dimming) &&
        heldPrints.size() == behind.size()) {
        std::ranges::copy(heldPrints, behind.begin());
        return;
    }
    heldSince = now;
    heldPrints.assign(behind.begin(), behind.end());
    heldSize = size;
    heldDimming = dimming;
}

void FrameRenderer::Parts::WarmUpAfterLoad() {
    std::vector<Identity> loaded;
    for (const Scene& scene : Scenes::Loaded()) loaded.push_back(scene.Id());
    if (loaded == warmedScenes || cameras.empty()) return;
    warmedScenes = std::move(loaded);
    const std::vector<Renderer*> renderers = Scenes::FindComponents<Renderer>(Search::IncludeInactive);
    const CameraStep& step = cameras.front();
    warmUp.Draw(views, lists, renderers, step.view, lighting,
                lighting.sun.shadowStrength > 0 ? &step.sunView : nullptr);
}

void FrameRenderer::Parts::DrawSteps(Vec2i size, const RepeatedSteps::Plan& plan) {
    // The statistics stay those of the picture that is shown.
    if (plan.unchanged) return;
    target.Begin(size);
    const std::optional<Rect> changed = ChangedInFront(plan);
    lastBehind = dimming ? std::optional(prints[BehindStep()]) : std::nullopt;
    std::swap(lastFront, front);
    size_t first = 0;
    if (changed) {
        // The last picture stands outside the pixels that have changed.
        target.Restore(changed);
        statistics = keptStatistics;
        first = BehindStep() + 1;
    } else if (plan.restore) {
        target.Restore();
        statistics = keptStatistics;
        first = *plan.restore + 1;
    } else {
        statistics = {};
        ViewDrawer::Confine(Rect::FromMinMax({}, size));
        if (!covered) ViewDrawer::Clear(kBlack);
    }
    const auto keepIfPlanned = [&](size_t step) {
        if (plan.keep != step) return;
        target.Keep();
        keptStatistics = statistics;
    };
    if (dimming && first == 0) {
        DrawBehindSmall(size);
        keepIfPlanned(BehindStep());
    } else {
        for (size_t index = first; index < cameras.size(); ++index) {
            DrawCamera(index);
            keepIfPlanned(index);
        }
        if (dimming && first <= BehindStep()) {
            DrawOverlays(size, true);
            keepIfPlanned(BehindStep());
        }
    }
    if (dimming) {
        DrawFront(size, changed);
    } else {
        DrawOverlays(size, false);
    }
    target.Finish();
}

std::optional<Rect> FrameRenderer::Parts::ChangedInFront(const RepeatedSteps::Plan& plan) const {
    if (!dimming || plan.restore != BehindStep() || lastBehind != prints[BehindStep()]) return std::nullopt;
    return ChangedArea(lastFront, front);
}

void FrameRenderer::Parts::DrawFront(Vec2i size, const std::optional<Rect>& changed) {
    // The pieces of this picture, as those of the last one have already made way for them.
    const std::vector<DrawnPiece>& pieces = lastFront;
    const std::vector<DrawnPiece>& before = front;
    if (changed) return DrawOverlays(Vec2(size), false, std::nullopt, changed);
    const std::vector<Rect> tiles = CoveredTiles(pieces, size);
    const auto stale = layerSize == size ? std::optional(ChangedArea(layerPieces, pieces)) : std::nullopt;
    const Rect moved = ChangedArea(before, pieces);
    // Laying the layer costs a pass over the tiles that the pieces touch, and drawing them one over each piece; so it
    // pays where they lie over one another, as a panel's contents do, twice over as measured under the menus. Bringing
    // it up to date costs about as much as drawing what has changed, so it pays where little of the picture has
    // changed since it was drawn, or since the last picture, as then little will have by the next: a third of the
    // tiles, as measured under the win menu.
    float drawn = 0;
    for (const DrawnPiece& piece : pieces) drawn += Area(piece.pixels);
    float laid = 0;
    for (const Rect& tile : tiles) laid += Area(tile);
    const Rect picture = Rect::FromMinMax({}, Vec2(size));
    const auto little = [&](const std::optional<Rect>& area) {
        return area && Area(area->Intersection(picture)) * 3 <= laid;
    };
    if (drawn < 2 * laid || (!little(stale) && !little(moved))) return DrawOverlays(Vec2(size), false);
    if (!stale || Area(*stale) > 0) DrawLayer(size, stale);
    target.Begin(size);
    for (const Rect& tile : tiles) blender->Lay(frontLayer->Picture(), size, tile);
}

void FrameRenderer::Parts::DrawLayer(Vec2i size, const std::optional<Rect>& pixels) {
    if (!frontLayer) {
        frontLayer.emplace(AntiAliasing::Filter);
        blender.emplace();
    }
    frontLayer->Begin(size);
    Confine(Vec2(size), pixels);
    ViewDrawer::Clear(Color{0, 0, 0, 0});
    DrawOverlays(Vec2(size), false, std::nullopt, pixels);
    frontLayer->Finish();
    layerPieces = lastFront;
    layerSize = size;
}

void FrameRenderer::Parts::DrawCamera(size_t index) {
    const CameraStep& step = cameras[index];
    views.Draw(target, {step.view, contents[index], lighting, step.pixels, &step.sunView, step.sky, step.clearColor});
}

void FrameRenderer::Parts::DrawBehindSmall(Vec2i size) {
    const Vec2i smallSize = glm::max(size / kBehindDimmingShrink, 1);
    if (!small) small.emplace(AntiAliasing::Filter);
    small->Begin(smallSize);
    ViewDrawer::Confine(Rect::FromMinMax({}, smallSize));
    if (!covered) ViewDrawer::Clear(kBlack);
    const Vec2 scale = Vec2(smallSize) / Vec2(size);
    for (size_t index = 0; index < cameras.size(); ++index) {
        const CameraStep& step = cameras[index];
        const Rect pixels = Rect::FromMinMax(step.pixels.Min() * scale, step.pixels.Max() * scale);
        views.Draw(*small, {step.view, contents[index], lighting, pixels, &step.sunView, step.sky, step.clearColor});
    }
    DrawOverlays(size, true, smallSize);
    small->Finish();
    target.Fill(*small);
}

void FrameRenderer::Parts::DrawOverlays(Vec2 size, bool behind, std::optional<Vec2> pixels,
                                        const std::optional<Rect>& only) {
    Confine(pixels.value_or(size), only);
    const Mat4 toClip = glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -1e5f, 1e5f);
    for (size_t overlay = 0; overlay < queue.Overlays().size(); ++overlay)
        lists.Draw(*queue.Overlays()[overlay].list, OverlayCommands(overlay, behind), toClip, false);
}

std::span<const DrawCommand> FrameRenderer::Parts::OverlayCommands(size_t overlay, bool behind) {
    const auto all = queue.Overlays()[overlay].list->Commands();
    if (!dimming) return behind ? all.first(0) : all;
    if (overlay != dimming->overlay) return (overlay < dimming->overlay) == behind ? all : all.first(0);
    // The dimming may end part way through a command, among rectangles of its kind.
    const DrawCommand& split = all[dimming->command];
    const uint32_t behindCount = dimming->endIndex - split.firstIndex;
    splitCommands.assign(all.begin(), all.end());
    splitCommands[dimming->command].indexCount = behindCount;
    if (behind) return std::span(splitCommands).first(dimming->command + 1);
    DrawCommand& front = splitCommands[dimming->command];
    front.firstIndex = dimming->endIndex;
    front.indexCount = split.indexCount - behindCount;
    return std::span(splitCommands).subspan(front.indexCount > 0 ? dimming->command : dimming->command + 1);
}

}  // namespace engine

/*
 * Connects a tree of elements to the device: touches and the wheel come in through the overlay
 * interface, and drawing goes out to the draw queue. The screen and its input work in pixels but
 * elements work in points, so each entry point converts between them. Picking, drawing and
 * `Locate` all call `LayOut` first, which returns early when nothing has changed, so they work
 * with current bounds. `sSurfaces` lists the surfaces for `Locate`.
 */
#include "engine/devui/element_surface.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/run_scoped.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/frame_stages.h"
#include "engine/scene/time.h"
#include "engine/ui/paint/painter.h"

namespace engine {
namespace {

/// Above any canvas.
constexpr int kLowestOrder = 1'000'000;
constexpr float kPointsPerNotch = 48;

RunScoped<std::vector<Ref<ElementSurface>>> sSurfaces;

bool IsCalled(const Element& element, std::string_view nameOrText) {
    const auto* label = dynamic_cast<const LabelElement*>(&element);
    return element.Name() == nameOrText || (label && label->Text() == nameOrText);
}

}  // namespace

// The sum saturates, so a very large `order` stays on top instead of overflowing.
ElementSurface::ElementSurface(int order) : _order(SaturatingAdd(kLowestOrder, order)) {
    std::erase(*sSurfaces, nullptr);
    sSurfaces->emplace_back(this);
    DeviceInput::AddOverlay(*this, _order);
    FrameStages::On(FrameStage::Pointer).Subscribe(this, &ElementSurface::Advance);
    DrawQueue::Collecting().Subscribe(this, &ElementSurface::Draw);
}

void ElementSurface::LayOut() {
    const Rect safe = Screen::SafeArea();
    // With 2 pixels to a point, a safe area 800 pixels wide becomes 400 points.
    const Rect area = Rect::FromMinMax(safe.Min() / Screen::PixelsPerPoint(), safe.Max() / Screen::PixelsPerPoint());
    // `TakeChanged` stands first so that the mark is taken on every call, even when the area has
    // changed too.
    if (!TakeChanged() && area == Bounds()) return;
    Restyle();
    Arrange(area);
    // Lists change their rows while they are arranged.
    TakeChanged();
}

std::optional<Vec2> ElementSurface::Locate(std::string_view nameOrText) {
    for (const Ref<ElementSurface>& surface : *sSurfaces) {
        if (!surface || !surface->HasVisibleChild()) continue;
        surface->LayOut();
        Element* found =
            surface->FindIf([&](const Element& e) { return IsCalled(e, nameOrText) && e.IsShownInTree(); });
        if (!found) continue;
        // The search starts at the parent, so an element that scrolls is itself brought into view
        // by the view around it. The second `LayOut` then refreshes the bounds that scrolling
        // moved.
        if (ScrollElement* scroller = ElementGesture::ScrollerOf(found->Parent())) scroller->Reveal(found->Bounds());
        surface->LayOut();
        return found->Bounds().Center() * Screen::PixelsPerPoint();
    }
    return std::nullopt;
}

void ElementSurface::OnTouch(const TouchEvent& event) {
    const float scale = 1 / Screen::PixelsPerPoint();
    // `PickPixel` does its own conversion, so it gets the position in pixels.
    _gesture.Take({event.phase, event.finger, event.position * scale, event.delta * scale}, PickPixel(event.position));
}

void ElementSurface::OnWheel(Vec2 position, float notches) {
    if (ScrollElement* scroller = ElementGesture::ScrollerOf(PickPixel(position))) {
        scroller->ScrollBy(-notches * kPointsPerNotch);
    }
}

bool ElementSurface::HasVisibleChild() const {
    return std::ranges::any_of(Children(), [](const auto& child) { return child->IsVisible(); });
}

Element* ElementSurface::PickPixel(Vec2 position) {
    if (!HasVisibleChild()) return nullptr;
    LayOut();
    return Pick(position / Screen::PixelsPerPoint());
}

void ElementSurface::Advance() {
    // Unscaled time keeps holds and glides independent of the game's time scale.
    Guarded([this] { _gesture.Advance(Time::UnscaledDelta()); });
}

void ElementSurface::Draw(DrawQueue& queue) {
    // If the layout fails, the surface is left out of this frame.
    if (!HasVisibleChild() || !Guarded([this] { LayOut(); })) return;
    const float scale = Screen::PixelsPerPoint();
    _list.Clear();
    Painter painter(_list);
    painter.toList = Mat4(Mat3(scale));
    // The size of one pixel in points: 0.5 when a point is 2 pixels.
    painter.pixel = 1 / scale;
    Paint(painter);
    queue.AddOverlay(_list, _order);
}

}  // namespace engine

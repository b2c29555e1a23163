/*
 * Paints a tree depth first: an object adjusts the painter, paints itself and hands the painter on
 * to its children. The painter is passed by value, so what a mask or group does to it reaches
 * everything below but neither siblings nor parents.
 */
#include "engine/ui/graphics/tree_painting.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphics/paintable.h"
#include "engine/ui/layout/ui_rect.h"

namespace engine {
namespace {

/// Less than this would not change a pixel.
constexpr float kFaintest = 0.5f / 255;

template <class Visit>
void ForEachPaintable(const SceneObject& object, const Visit& visit) {
    for (const Component& component : object.Components()) {
        const auto* paintable = Cast<IPaintable>(&component);
        if (paintable && component.IsActiveAndEnabled()) visit(*paintable);
    }
}

void PaintChild(const SceneObject& child, Painter painter) {
    const Vec3& scale = child.LocalScale();
    const float smallest = std::min(std::abs(scale.x), std::abs(scale.y));
    // Keeps the division below away from zero; a child this flat could not be seen anyway.
    if (smallest < 1e-4f) return;
    painter.toList *= ComposeMatrix(child.LocalPosition(), child.LocalRotation(), scale);
    // A pixel covers more units in a shrunken child: at a scale of 0.5 it counts double.
    painter.pixel /= smallest;
    PaintTree(child, painter);
}

}  // namespace

void PaintTree(const SceneObject& object, Painter painter) {
    const Rect rect = UiRect::Of(object);
    // Every component adjusts before any paints, so a mask or group works wherever it stands among
    // the object's components.
    ForEachPaintable(object, [&](const IPaintable& paintable) { paintable.AdjustPainter(painter, rect); });
    if (painter.opacity < kFaintest) return;
    ForEachPaintable(object, [&](const IPaintable& paintable) { paintable.Paint(painter, rect); });
    for (const SceneObject& child : object.Children()) {
        if (Canvas::ReachesChild(child)) PaintChild(child, painter);
    }
}

}  // namespace engine

/*
 * Narrows the painter's clip to the upright box round the object's rectangle; inside another mask,
 * only what both boxes share is left.
 */
#include "engine/ui/graphics/clip_mask.h"

namespace engine {
namespace {

const RegisterTypes<ClipMask> kTypes;

}  // namespace

void ClipMask::AdjustPainter(Painter& painter, const Rect& rect) const {
    const Vec2 center(painter.toList * Vec4(rect.Center(), 0, 1));
    // Half the box's size: a square of 100 turned by 45 degrees reaches about 70.7 each way.
    const Vec2 reach =
        (glm::abs(Vec2(painter.toList[0])) * rect.width + glm::abs(Vec2(painter.toList[1])) * rect.height) / 2.0f;
    const Rect box = Rect::FromMinMax(center - reach, center + reach);
    painter.clip = painter.clip ? painter.clip->Intersection(box) : box;
}

}  // namespace engine

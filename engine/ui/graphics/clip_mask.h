#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/paintable.h"

namespace engine {

/// Nothing of its object or below it is seen or touched outside the object's rectangle. The cut is upright on the
/// canvas, so a turned mask shows the upright box round itself.
class ClipMask : public Component, public IPaintable {
public:
    void AdjustPainter(Painter& painter, const Rect& rect) const override;
};

}  // namespace engine

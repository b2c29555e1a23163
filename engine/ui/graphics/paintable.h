#pragma once

#include "engine/ui/paint/painter.h"

namespace engine {

/// A component that takes part in painting a canvas, while it is enabled. `rect` is its object's, in its own space.
/// A frame may be painted any number of times, so neither call advances anything.
class IPaintable {
public:
    virtual ~IPaintable() = default;

    /// Changes how its object and everything below it are painted.
    virtual void AdjustPainter(Painter& /*painter*/, const Rect& /*rect*/) const {}
    /// Paints itself, under its object's children.
    virtual void Paint(const Painter& /*painter*/, const Rect& /*rect*/) const {}
};

}  // namespace engine

#pragma once

#include "engine/render/camera.h"
#include "engine/ui/graphics/image.h"
#include "game/game.h"

namespace game {

/// Moves a tutorial's aim mark over a point of the world, as the world camera sees it. `uiCamera` is null for a mark
/// on an overlay. The mark stays put when the point does not reach its canvas. With `keepInside`, a point near the
/// edge moves the mark only as far as keeps it and its children whole inside its parent's rectangle.
void PlaceAimMark(Image& mark, const Camera& worldCamera, const Camera* uiCamera, const Vec3& worldPoint,
                  bool keepInside = false);

}  // namespace game

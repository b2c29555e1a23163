#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/paint/painter.h"

namespace engine {

/// Paints an object and the active ones below it. `painter` is in the object's own space.
void PaintTree(const SceneObject& object, Painter painter);

}  // namespace engine

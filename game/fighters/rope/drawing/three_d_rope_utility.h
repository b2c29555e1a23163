#pragma once

#include <span>

#include "engine/base/math/curve.h"
#include "engine/render/renderers/lattice_deformer.h"
#include "game/game.h"

namespace game::ThreeDRopeUtility {

/// Bends a mesh into a tube through `points`, whose radius is the curve times the multiplier. The model is placed
/// between the ends with its z axis along them, so the deformer, which is below it, must have its y axis that way.
/// A failure unless the deformer has a row for each point.
void UpdateDeformer(std::span<const Vec3> points, SceneObject& ropeModel, LatticeDeformer& deformer,
                    const Curve& widthCurve, float widthMultiplier);

}  // namespace game::ThreeDRopeUtility

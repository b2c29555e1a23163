#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math/rect.h"
#include "engine/render/draw_list.h"

namespace engine {

/// Two triangles of a draw list, mostly one rectangle, as a picture drew them: a fingerprint of all that decides them,
/// and the pixels they may touch.
struct DrawnPiece {
    uint64_t print = 0;
    Rect pixels;
};

/// Adds the pieces of one command of a list whose units are pixels.
void AddPieces(const DrawList& list, const DrawCommand& command, std::vector<DrawnPiece>& pieces);

/// Where a picture of these pieces can differ from one of `last`, drawn over the same background: the pixels of
/// the pieces that changed, as they were and as they are, and of those that one has and the other has not.
Rect ChangedArea(std::span<const DrawnPiece> last, std::span<const DrawnPiece> now);
/// The pixels of a picture of `size` that the pieces may touch, out to squares of 32 pixels, as rectangles that do not
/// overlap: a few for pieces far apart, where one round them all would hold much that they leave alone.
std::vector<Rect> CoveredTiles(std::span<const DrawnPiece> pieces, Vec2i size);

}  // namespace engine

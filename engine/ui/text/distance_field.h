#pragma once

#include "engine/ui/text/font.h"

namespace engine {

/// Turns coverage into distances from the outline: 128 on it, rising to 255 at `spread` pixels inside and falling to
/// 0 at `spread` pixels outside. The result has one pixel for every `oversampling` squared pixels of the coverage,
/// and a margin of `spread` pixels all round. Empty coverage gives an empty field.
GlyphBitmap MakeDistanceField(const GlyphBitmap& coverage, int oversampling, int spread);

}  // namespace engine

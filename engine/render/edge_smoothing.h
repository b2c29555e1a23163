#pragma once

#include <cstdint>
#include <span>

#include "engine/base/math/vector.h"
#include "engine/base/work_pool.h"

namespace engine {

/// The threads that smooth a picture in a frame, the caller's included, while the rasteriser's own wait. More gain
/// little over a picture of a phone's size.
constexpr int kSmoothingThreads = 8;

/// Smooths the stair-stepped edges of a finished picture of `size`, four bytes a pixel, from `picture` into
/// `smoothed`, in parts on `pool`. Pixels whose neighbours differ little are copied as they are.
void SmoothEdges(std::span<const uint8_t> picture, std::span<uint8_t> smoothed, Vec2i size, WorkPool& pool);

}  // namespace engine

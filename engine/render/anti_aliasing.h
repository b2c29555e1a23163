#pragma once

namespace engine {

/// How the edges of solids are smoothed.
enum class AntiAliasing {
    /// Four samples a pixel: the better picture, and nearly free on a graphics card.
    Samples,
    /// A filter over the finished solids. On a software rasteriser it halves the time that samples take.
    Filter,
};

}  // namespace engine

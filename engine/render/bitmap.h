#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/base/math/color.h"
#include "engine/base/ref.h"

namespace engine {

/// A colour in four bytes, as pixels and vertices hold it. Channels beyond 0..1 are clamped.
struct PackedColor {
    PackedColor() = default;
    PackedColor(const Color& color) : r(Pack(color.r)), g(Pack(color.g)), b(Pack(color.b)), a(Pack(color.a)) {}

    Color Unpacked() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const PackedColor&) const = default;

    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

private:
    static uint8_t Pack(float channel) { return ToInt<uint8_t>(channel * 255 + 0.5f); }
};

enum class PixelFormat {
    /// Four bytes a pixel, alpha not premultiplied.
    Rgba,
    /// One byte a pixel, drawn as white with that alpha: coverage or a distance field.
    Alpha,
};

/// Pixels in main memory, for anything that is drawn with a picture. Row 0 is at v = 0, which for everything that
/// the engine paints or reads back is the bottom. A changed bitmap is sent to the graphics card again when next drawn.
class Bitmap : public Trackable {
public:
    Bitmap() = default;
    Bitmap(Vec2i size, PixelFormat format) { Reset(size, format); }

    /// Gives it a new size and format, with every byte zero.
    void Reset(Vec2i size, PixelFormat format);

    Vec2i Size() const { return _size; }
    PixelFormat Format() const { return _format; }
    int BytesPerPixel() const { return _format == PixelFormat::Rgba ? 4 : 1; }

    /// The rows, one straight after the other.
    std::span<const uint8_t> Bytes() const { return _bytes; }
    /// As `Bytes`, and counts as a change.
    std::span<uint8_t> EditBytes();
    /// Rises with every change.
    uint32_t Version() const { return _version; }

    /// Both throw `RangeFailure` outside the bitmap.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);

    /// Throws `Failure` when the file cannot be written.
    void WritePng(const std::filesystem::path& path) const;

    /// Whether it tiles beyond 0..1 instead of holding its edge.
    bool repeats = false;
    /// Whether smaller copies are kept, so that it does not shimmer when drawn small.
    bool mipmapped = false;

private:
    size_t OffsetOf(int x, int y) const;

    Vec2i _size;
    PixelFormat _format = PixelFormat::Rgba;
    std::vector<uint8_t> _bytes;
    uint32_t _version = 1;
};

}  // namespace engine

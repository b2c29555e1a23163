/*
 * Stores pixels as one block of bytes, row after row without padding. Single pixels and the PNG
 * writer find their place through `OffsetOf`, which also does the range check, and each way of
 * changing the bytes raises `_version`, by which a user of the bitmap can tell that its copy is
 * old.
 */
#include "engine/render/bitmap.h"

#include <fstream>

#include <stb_image_write.h>

#include "engine/base/failure.h"

namespace engine {

void Bitmap::Reset(Vec2i size, PixelFormat format) {
    if (size.x < 0 || size.y < 0) throw RangeFailure("A bitmap cannot be {} by {} pixels", size.x, size.y);
    _size = size;
    _format = format;
    // `_format` has to be set by now, since `BytesPerPixel` reads it. The cast comes first so that
    // the product is not worked out in `int`, where a large size could overflow.
    _bytes.assign(static_cast<size_t>(size.x) * size.y * BytesPerPixel(), 0);
    ++_version;
}

std::span<uint8_t> Bitmap::EditBytes() {
    // Counts the call, not the writing: bytes changed later through a span that was kept do not
    // raise the version again.
    ++_version;
    return _bytes;
}

Color Bitmap::Pixel(int x, int y) const {
    const uint8_t* bytes = &_bytes[OffsetOf(x, y)];
    if (_format == PixelFormat::Alpha) return kWhite.WithAlpha(bytes[0] / 255.0f);
    return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
}

void Bitmap::SetPixel(int x, int y, const Color& color) {
    const PackedColor packed = color;
    const std::array channels{packed.r, packed.g, packed.b, packed.a};
    // The last 4 channels are the whole colour, and the last 1 is alpha alone, so an `Alpha`
    // bitmap ignores the red, green and blue it is given.
    std::ranges::copy(std::span(channels).last(BytesPerPixel()), &EditBytes()[OffsetOf(x, y)]);
}

void Bitmap::WritePng(const std::filesystem::path& path) const {
    if (_bytes.empty()) throw Failure("Cannot write {}: the picture is empty", path.string());
    std::ofstream file(path, std::ios::binary);
    const auto append = [](void* stream, void* data, int size) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(data), size);
    };
    // A PNG starts with its top row.
    const uint8_t* topRow = &_bytes[OffsetOf(0, _size.y - 1)];
    // The negative stride walks from the top row down to row 0. For 4 by 3 pixels in `Rgba`,
    // writing starts at byte 32 and steps back 16 a row.
    const bool encoded =
        stbi_write_png_to_func(append, &file, _size.x, _size.y, BytesPerPixel(), topRow, -_size.x * BytesPerPixel());
    // Closing flushes what is still buffered, so a full disk shows in the test below. A file that
    // never opened fails there too.
    file.close();
    if (!encoded || !file) throw Failure("Cannot write {}", path.string());
}

size_t Bitmap::OffsetOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= _size.x || y >= _size.y) {
        throw RangeFailure("Pixel ({}, {}) lies outside a bitmap of {} by {}", x, y, _size.x, _size.y);
    }
    // In an `Rgba` bitmap 4 pixels wide, pixel (2, 1) starts at byte (1 * 4 + 2) * 4 = 24.
    return (static_cast<size_t>(y) * _size.x + x) * BytesPerPixel();
}

}  // namespace engine

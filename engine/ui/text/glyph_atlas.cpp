/*
 * Packs glyphs as distance fields into one bitmap and remembers where each one lies. Find answers
 * from the map; on a miss, Add rasterizes the character, makes its field, reserves a place and
 * copies the rows in. Glyphs are never removed, so the references that Find returns stay valid
 * while the atlas lives.
 */
#include "engine/ui/text/glyph_atlas.h"

#include <algorithm>

#include "engine/base/run_scoped.h"
#include "engine/ui/text/distance_field.h"
#include "engine/ui/text/icons.h"

namespace engine {
namespace {

constexpr Vec2i kSize{2048, 1024};
constexpr int kPixelsPerEm = 64;
constexpr int kOversampling = 2;
// 3/16 of 64 is 12 pixels of margin on each side.
constexpr int kSpread = ToInt(GlyphAtlas::kReach * kPixelsPerEm);
// Letters and icons share one map. Unicode ends at 0x10FFFF, so the top bit is free to tell them
// apart.
constexpr uint32_t kIconBit = 1u << 31;

RunScoped<GlyphAtlas> sAtlas;

}  // namespace

GlyphAtlas::GlyphAtlas() : _bitmap(kSize, PixelFormat::Alpha) {
    // Goes first, because Add falls back on the question mark when the room runs out.
    for (char32_t code = '!'; code <= '~'; ++code) Find(code, false);
    for (const NamedIcon& icon : AllIcons()) Find(icon.code, true);
}

GlyphAtlas& GlyphAtlas::Shared() {
    return *sAtlas;
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(char32_t code, bool isIcon) {
    const uint32_t key = code | (isIcon ? kIconBit : 0);
    const auto found = _glyphs.find(key);
    return found != _glyphs.end() ? found->second : _glyphs.emplace(key, Add(code, isIcon)).first->second;
}

GlyphAtlas::Glyph GlyphAtlas::Add(char32_t code, bool isIcon) {
    Font& font = isIcon ? Font::Icons() : Font::Letters();
    const GlyphBitmap field =
        MakeDistanceField(font.Rasterize(code, kPixelsPerEm * kOversampling), kOversampling, kSpread);
    // A blank takes no room, but its empty glyph is still remembered.
    if (field.pixels.empty()) return {};
    const std::optional<Vec2i> corner = Reserve(field.size);
    if (!corner) return _glyphs.at('?');

    const std::span<uint8_t> bytes = _bitmap.EditBytes();
    for (int y = 0; y < field.size.y; ++y) {
        std::copy_n(&field.pixels[y * field.size.x], field.size.x, &bytes[(corner->y + y) * kSize.x + corner->x]);
    }
    const Vec2 em(kPixelsPerEm);
    // The field has 64 pixels per em again, so a width of 56 becomes 0.875 em.
    return {Rect::FromMinMax(Vec2(field.origin) / em, Vec2(field.origin + field.size) / em),
            Rect::FromMinMax(Vec2(*corner) / Vec2(kSize), Vec2(*corner + field.size) / Vec2(kSize))};
}

std::optional<Vec2i> GlyphAtlas::Reserve(Vec2i size) {
    // With the shelf filled up to 2000, a glyph 60 wide would end at 2060, past 2048, so it opens
    // a new shelf above the tallest glyph of this one.
    if (_shelfEnd.x + size.x > kSize.x) {
        _shelfEnd = Vec2i(0, _shelfEnd.y + _shelfHeight);
        _shelfHeight = 0;
    }
    if (_shelfEnd.y + size.y > kSize.y) return std::nullopt;
    const Vec2i corner = _shelfEnd;
    _shelfEnd.x += size.x;
    _shelfHeight = std::max(_shelfHeight, size.y);
    return corner;
}

}  // namespace engine

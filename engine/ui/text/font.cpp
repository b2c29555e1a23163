/*
 * Opens font files with FreeType, measures characters in ems and renders them as coverage. A Face
 * holds the FreeType handles for as long as its Font lives. Measuring and rasterizing both load
 * into the face's single glyph slot, so a result must be read before the next load. Advances are
 * cached, bitmaps are not.
 */
#include "engine/ui/text/font.h"

#include <algorithm>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/base/build_info.h"
#include "engine/base/failure.h"
#include "engine/base/run_scoped.h"

namespace engine {
namespace {

struct LetterFont : Font {
    LetterFont() : Font(std::filesystem::path(BuildInfo::kFontFolder) / "Dosis-ExtraBold.otf") {}
};

struct IconFont : Font {
    IconFont() : Font(std::filesystem::path(BuildInfo::kFontFolder) / "MaterialIcons-Regular.ttf") {}
};

RunScoped<LetterFont> sLetters;
RunScoped<IconFont> sIcons;

}  // namespace

struct Font::Face {
    ~Face() {
        // This frees the face as well, since FreeType closes a library's faces along with it.
        if (library) FT_Done_FreeType(library);
    }

    /// The glyph's measures in font units, or null.
    const FT_Glyph_Metrics* Measure(char32_t code) const {
        // Unscaled, so the result does not depend on the size that Rasterize last set.
        return FT_Load_Char(face, code, FT_LOAD_NO_SCALE) == 0 ? &face->glyph->metrics : nullptr;
    }
    // In a font of 1000 units per em, 550 units are 0.55 em.
    float ToEms(FT_Pos units) const { return static_cast<float>(units) / face->units_per_EM; }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

Font::Font(const std::filesystem::path& file) : _face(std::make_unique<Face>()) {
    // Each step needs the one before it. On a failure `_face` is destroyed, which closes what was
    // opened.
    if (FT_Init_FreeType(&_face->library) != 0 || FT_New_Face(_face->library, file.c_str(), 0, &_face->face) != 0 ||
        !FT_IS_SCALABLE(_face->face)) {
        throw Failure("Can't open the font {}", file.string());
    }
    if (const auto* capital = _face->Measure('H')) _capHeight = _face->ToEms(capital->horiBearingY);
}

// Stands here because deleting a Face needs its full definition.
Font::~Font() = default;

Font& Font::Letters() {
    return *sLetters;
}

Font& Font::Icons() {
    return *sIcons;
}

float Font::Advance(char32_t code) {
    // A character that can't be measured keeps the 0 and is not tried again.
    const auto [entry, isNew] = _advances.try_emplace(code, 0.0f);
    if (isNew) {
        if (const auto* metrics = _face->Measure(code)) entry->second = _face->ToEms(metrics->horiAdvance);
    }
    return entry->second;
}

GlyphBitmap Font::Rasterize(char32_t code, int pixelsPerEm) {
    const FT_Face face = _face->face;
    if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) != 0) return {};
    // Hinting would shift the outline away from the unhinted advances.
    if (FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER) != 0) return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap bitmap;
    bitmap.size = Vec2i(source.width, source.rows);
    // FreeType gives the top edge. A top of 45 with 50 rows puts the bottom at -5, below the
    // baseline.
    bitmap.origin = Vec2i(face->glyph->bitmap_left, face->glyph->bitmap_top - bitmap.size.y);
    bitmap.pixels.resize(size_t{source.width} * source.rows);
    for (int y = 0; y < bitmap.size.y; ++y) {
        // The source runs from the top down, and its pitch may exceed the width, so rows are
        // copied one at a time.
        const uint8_t* row = source.buffer + (bitmap.size.y - 1 - y) * source.pitch;
        std::copy_n(row, bitmap.size.x, bitmap.pixels.begin() + y * bitmap.size.x);
    }
    return bitmap;
}

}  // namespace engine

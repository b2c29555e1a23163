/*
 * Converts between UTF-8 and code points or UTF-16 units. Both whole-text conversions call
 * `DecodeUtf8` until the offset reaches the end; each call moves it by at least one byte, so they
 * finish on malformed text too.
 */
#include "engine/base/text/unicode.h"

#include <bit>

namespace engine {
namespace {

bool IsEncodable(char32_t codePoint) {
    return codePoint < 0xd800 || (codePoint > 0xdfff && codePoint <= 0x10ffff);
}

int EncodedLength(char32_t codePoint) {
    return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
}

}  // namespace

char32_t DecodeUtf8(std::string_view text, size_t& offset) {
    // The offset moves before anything is checked, so every early return below has skipped just
    // the lead byte.
    const std::string_view rest = text.substr(offset++);
    const auto lead = static_cast<unsigned char>(rest.at(0));
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || rest.size() < static_cast<size_t>(length)) return kReplacementCharacter;

    // For the bytes e2 82 ac the length is 3, the mask 0x0f leaves 2, and the two following bytes
    // make it 0x20ac.
    char32_t codePoint = lead & (0x7f >> length);
    for (const char byte : rest.substr(1, length - 1)) {
        if ((byte & 0xc0) != 0x80) return kReplacementCharacter;
        codePoint = codePoint << 6 | (byte & 0x3f);
    }
    // Refuses overlong forms: c0 80 decodes to 0, which needs one byte and not two.
    if (!IsEncodable(codePoint) || EncodedLength(codePoint) != length) return kReplacementCharacter;
    offset += length - 1;
    return codePoint;
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    for (size_t offset = 0; offset < text.size();) codePoints += DecodeUtf8(text, offset);
    return codePoints;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    if (!IsEncodable(codePoint)) codePoint = kReplacementCharacter;
    const int length = EncodedLength(codePoint);
    // The cast below keeps the low byte only: for length 2, 0xff00 >> 2 is 0x3fc0, which gives the
    // mark 0xc0.
    const char32_t lengthMark = length == 1 ? 0 : 0xff00 >> length;
    int shift = 6 * (length - 1);
    text += static_cast<char>(lengthMark | codePoint >> shift);
    while ((shift -= 6) >= 0) text += static_cast<char>(0x80 | (codePoint >> shift & 0x3f));
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    ForEachUtf16Unit(text, [&](char16_t unit) { units += unit; });
    return units;
}

}  // namespace engine

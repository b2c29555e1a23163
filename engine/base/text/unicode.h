#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Stands in for bytes that are not well-formed UTF-8, the encoding of every `std::string` here.
inline constexpr char32_t kReplacementCharacter = 0xfffd;

/// The code point that starts at `offset`, which must lie inside the text and is moved past it. A malformed byte gives
/// the replacement character and is skipped alone.
char32_t DecodeUtf8(std::string_view text, size_t& offset);
std::u32string ToCodePoints(std::string_view text);
/// Surrogates and numbers beyond Unicode are written as the replacement character.
void AppendUtf8(std::string& text, char32_t codePoint);

/// Calls `visit` with each 16-bit code unit of the text, without allocating.
template <class Visit>
void ForEachUtf16Unit(std::string_view text, Visit&& visit) {
    for (size_t offset = 0; offset < text.size();) {
        const char32_t codePoint = DecodeUtf8(text, offset);
        if (codePoint < 0x10000) {
            visit(static_cast<char16_t>(codePoint));
        } else {
            visit(static_cast<char16_t>(0xd800 + ((codePoint - 0x10000) >> 10)));
            visit(static_cast<char16_t>(0xdc00 + (codePoint & 0x3ff)));
        }
    }
}

std::u16string ToUtf16(std::string_view text);

}  // namespace engine

/*
 * Changes case, compares and trims byte by byte with fixed ASCII rules. The comparisons pass each
 * byte through Lower as they go and so build no lowered copies. The bytes of a multi-byte UTF-8
 * character lie outside both letter ranges and stay unchanged.
 */
#include "engine/base/text/letters.h"

#include <algorithm>

namespace engine {
namespace {

char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

char Upper(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

}  // namespace

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    // An empty part needs its own test, because its match would be an empty range, just like a
    // failed search.
    return part.empty() || !std::ranges::search(text, part, {}, Lower, Lower).empty();
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    // The result points into the caller's text and must not outlive it.
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

}  // namespace engine

/*
 * Translates icon names into code points of the icon font. One sorted table serves all of it:
 * AllIcons exposes it, FindIcon searches it by halves, and ReadValue uses that search to turn a
 * name in content into a stored code.
 */
#include "engine/ui/text/icons.h"

#include <algorithm>

namespace engine {
namespace {

constexpr NamedIcon kIcons[] = {
    {"arrow_down", 0xE5DB},   {"arrow_left", 0xE5C4},    {"arrow_right", 0xE5C8}, {"arrow_up", 0xE5D8},
    {"bolt", 0xE3E7},         {"bug", 0xE868},           {"cart", 0xE8CC},        {"check", 0xE5CA},
    {"chevron_left", 0xE5CB}, {"chevron_right", 0xE5CC}, {"clock", 0xE8B5},       {"close", 0xE5CD},
    {"coin", 0xE263},         {"crosshair", 0xE1B3},     {"fire", 0xE80E},        {"flag", 0xE153},
    {"gear", 0xE8B8},         {"gift", 0xE8B1},          {"hand", 0xE913},        {"heart", 0xE87D},
    {"home", 0xE88A},         {"info", 0xE88E},          {"key", 0xE0DA},         {"list", 0xE896},
    {"lock", 0xE897},         {"minus", 0xE15B},         {"palm", 0xE925},        {"pause", 0xE034},
    {"person", 0xE7FD},       {"play", 0xE037},          {"plus", 0xE145},        {"question", 0xE887},
    {"restart", 0xE042},      {"shield", 0xE32A},        {"shop", 0xE8D1},        {"skip", 0xE044},
    {"sparkle", 0xE65F},      {"spinner", 0xE863},       {"star", 0xE838},        {"star_outline", 0xE83A},
    {"thumb_up", 0xE8DC},     {"trash", 0xE872},         {"trophy", 0xEA23},      {"unlock", 0xE898},
    {"vibration", 0xE62D},    {"video", 0xE04B},         {"warning", 0xE002},     {"wrench", 0xE869},
};
// The binary search relies on this order, so an entry in the wrong place stops the build. Equal
// names would pass, and FindIcon would return the first.
static_assert(std::ranges::is_sorted(kIcons, {}, &NamedIcon::name));

}  // namespace

std::span<const NamedIcon> AllIcons() {
    return kIcons;
}

std::optional<char32_t> FindIcon(std::string_view name) {
    const auto found = std::ranges::lower_bound(kIcons, name, {}, &NamedIcon::name);
    // The search yields the first name that is not less, so a match must be checked: "cat" lands
    // on "check", and "zoom" lands past the end.
    if (found == std::end(kIcons) || found->name != name) return std::nullopt;
    return found->code;
}

void ReadValue(IconCode& icon, const DataNode& node) {
    // No icon has the code 0, so 0 can stand both for a null node and for a name that was not
    // found.
    icon = {node.IsNull() ? 0 : FindIcon(node.AsText()).value_or(0)};
    // A null node is a valid way to say no icon; only a name that was not found goes on to fail.
    if (icon || node.IsNull()) return;
    // Gathered only on failure, so that the report can offer the known names.
    std::vector<std::string> names;
    for (const NamedIcon& known : kIcons) names.emplace_back(known.name);
    node.FailUnknown("icon", node.text, names);
}

}  // namespace engine

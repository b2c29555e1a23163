/*
 * Reads margins from content in their several forms; a map changes only the sides it names and
 * leaves the others as they were.
 */
#include "engine/ui/layout/margins.h"

#include "engine/types/leaf_values.h"

namespace engine {
namespace {

float& SideNamed(Margins& margins, const DataNode& entry) {
    if (entry.key == "left") return margins.left;
    if (entry.key == "bottom") return margins.bottom;
    if (entry.key == "right") return margins.right;
    if (entry.key == "top") return margins.top;
    entry.FailUnknown("side", entry.key, {"left", "bottom", "right", "top"});
}

}  // namespace

void ReadValue(Margins& margins, const DataNode& node) {
    if (node.IsMap()) {
        // A side is a float, so this calls the reader for numbers and does not come back here.
        for (const DataNode& entry : node.items) ReadValue(SideNamed(margins, entry), entry);
    } else if (node.items.size() == 2) {
        const auto pair = ReadAs<Vec2>(node);
        // [20, 10] gives 20 left and right, 10 at the bottom and top.
        margins = {pair.x, pair.y, pair.x, pair.y};
    } else {
        const auto sides = ReadAs<Vec4>(node);
        margins = {sides.x, sides.y, sides.z, sides.w};
    }
}

}  // namespace engine

/*
 * Keeps the run's layer names and turns names into layers and masks. A layer's index is its name's
 * position in the list, so the order given to SetNames decides which mask bit it gets.
 */
#include "engine/scene/layer.h"

#include <algorithm>
#include <optional>

#include "engine/base/run_scoped.h"

namespace engine {
namespace {

RunScoped<std::vector<std::string>> layerNames;

std::optional<Layer> FindLayer(std::string_view name) {
    const auto found = std::ranges::find(*layerNames, name);
    if (found == layerNames->end()) return std::nullopt;
    return Layer{static_cast<int>(found - layerNames->begin())};
}

}  // namespace

Layer Layer::Named(std::string_view name) {
    if (const std::optional<Layer> layer = FindLayer(name)) return *layer;
    throw ArgumentFailure("There is no layer named {}", name);
}

void Layer::SetNames(std::vector<std::string> names) {
    // A mask has 32 bits, so the highest usable index is 31.
    if (names.size() > kCount) throw RangeFailure("There can be at most {} layers", int{kCount});
    *layerNames = std::move(names);
}

void ReadValue(Layer& layer, const DataNode& node) {
    const std::optional<Layer> found = FindLayer(node.AsText());
    if (!found) node.FailUnknown("layer", node.text, *layerNames);
    layer = *found;
}

void ReadValue(LayerMask& mask, const DataNode& node) {
    // Excepting only layer 2 reads bits 0x4 and inverts them to 0xFFFFFFFB. The inner value is
    // read by this same function, so it may take any form a mask may.
    if (const DataNode* excepted = node.Find("except"); excepted && node.items.size() == 1) {
        ReadValue(mask, *excepted);
        mask.bits = ~mask.bits;
    } else if (node.text == "all") {
        mask = LayerMask::All();
    } else {
        mask = {};
        // A single name is treated as a list of one.
        for (const DataNode& name : node.IsScalar() ? std::vector{node} : node.AsList()) {
            Layer layer;
            ReadValue(layer, name);
            mask.bits |= LayerMask::Of(layer).bits;
        }
    }
}

}  // namespace engine

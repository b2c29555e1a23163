#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/types/data_node.h"

namespace engine {

/// One of up to 32 named groups of scene objects, by which physics and cameras filter. content/project.yaml names them.
struct Layer {
    static constexpr int kCount = 32;

    /// A failure when no layer has that name.
    static Layer Named(std::string_view name);
    static void SetNames(std::vector<std::string> names);

    bool operator==(const Layer&) const = default;

    int index = 0;
};

/// A set of layers; empty by default. In content: "all", one name, a list of names, or {except: names}.
struct LayerMask {
    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(Layer layer) { return {1u << layer.index}; }

    constexpr bool Contains(Layer layer) const { return (bits >> layer.index & 1) != 0; }
    bool operator==(const LayerMask&) const = default;

    uint32_t bits = 0;
};

void ReadValue(Layer& layer, const DataNode& node);
void ReadValue(LayerMask& mask, const DataNode& node);

}  // namespace engine

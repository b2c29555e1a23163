#pragma once

#include <bit>

#include "engine/scene/layer.h"
#include "framework/framework.h"

namespace framework {

struct LayerMaskExt {
    static bool ContainsLayer(LayerMask mask, Layer layer) { return mask.Contains(layer); }

    /// The highest layer in the mask; layer 0 when it is empty.
    static Layer GetSingleLayer(LayerMask mask) { return {static_cast<int>(std::bit_width(mask.bits | 1u)) - 1}; }
};

}  // namespace framework

#pragma once

#include "engine/ui/graphics/image.h"
#include "framework/framework.h"

namespace framework {

struct GraphicExt {
    /// Gives the image the run's shared transparent texture.
    static void SetEmptyTexture(Image& image);
};

}  // namespace framework

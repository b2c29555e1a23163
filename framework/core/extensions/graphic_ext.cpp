/*
 * Creates one texture when the stored reference is empty and hands that same texture to each
 * image, so images share it.
 */
#include "framework/core/extensions/graphic_ext.h"

#include "engine/base/run_scoped.h"
#include "engine/render/texture/texture.h"

namespace framework {

void GraphicExt::SetEmptyTexture(Image& image) {
    static RunScoped<Ref<Texture>> _emptyTexture;
    if (!*_emptyTexture) {
        *_emptyTexture = CreateAsset<Texture>();
        (*_emptyTexture)->SetLayers({100, 100}, {});
    }
    image.SetTexture(*_emptyTexture);
}

}  // namespace framework

#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/paintable.h"

namespace engine {

/// Something with a colour that is drawn in its object's rectangle. Disabled, it is neither seen nor touched.
class Graphic : public Component, public IPaintable {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    /// Whether touches on its rectangle stop here, however transparent it is. Only images do so at first.
    bool BlocksPointer() const { return _blocksPointer; }
    void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

protected:
    explicit Graphic(bool blocksPointer) : _blocksPointer(blocksPointer) {}

private:
    Color _color;
    bool _blocksPointer;
};

}  // namespace engine

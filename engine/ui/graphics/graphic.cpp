/*
 * Describes to content the colour and the touch blocking that drawn components such as images and
 * labels have in common.
 */
#include "engine/ui/graphics/graphic.h"

namespace engine {
namespace {

const RegisterTypes<Graphic> kTypes;

}  // namespace

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Field("color", &Graphic::_color);
    type.Field("blocksPointer", &Graphic::_blocksPointer);
    type.Method("SetColor", &Graphic::SetColor);
}

}  // namespace engine

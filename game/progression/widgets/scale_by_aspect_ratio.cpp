/*
 * Multiplies a stored reference scale by the ratio between the parent's present size and its
 * reference size, and clamps the result. `UpdateRefs` records both references, and `UpdateScale`
 * works from them in every frame.
 */
#include "game/progression/widgets/scale_by_aspect_ratio.h"

#include "engine/base/log.h"
#include "engine/ui/layout/ui_rect.h"

namespace game {
namespace {

const RegisterTypes<ScaleByAspectRatio> kTypes;

}  // namespace

void ScaleByAspectRatio::Describe(TypeBuilder<ScaleByAspectRatio>& type) {
    type.Field("_aspectRatio", &ScaleByAspectRatio::_aspectRatio);
    type.Field("_parent", &ScaleByAspectRatio::_parent);
    type.Field("_maxAxisScale", &ScaleByAspectRatio::_maxAxisScale);
    type.Field("_refScale", &ScaleByAspectRatio::_refScale);
    type.Field("_refCanvasSize", &ScaleByAspectRatio::_refCanvasSize);
}

void ScaleByAspectRatio::UpdateScale() {
    if (!_parent) return;
    const std::optional<float> factor = Factor();
    if (!factor) return;
    // The clamp works axis by axis, so a cap can change the proportions: (1, 2, 1) times 0.8 under
    // a cap of 1 becomes (0.8, 1, 0.8).
    const Vec3 scale = glm::clamp(_refScale * *factor, 0.0f, _maxAxisScale);
    if (scale != Node().LocalScale()) Node().SetLocalScale(scale);
}

void ScaleByAspectRatio::UpdateRefs() {
    if (!_parent) return Log::Error("Canvas not found!");
    _refScale = Node().LocalScale();
    _refCanvasSize = UiRect::Of(*_parent).Size();
}

std::optional<float> ScaleByAspectRatio::Factor() const {
    if (_aspectRatio == AspectRatioType::None) return 1;
    const Vec2 size = UiRect::Of(*_parent).Size();
    // The quotient is turned round between the two cases. Against a reference of 1000 by 1000, a
    // width of 2000 gives 0.5 and a height of 2000 gives 2.
    const Vec2 ratio =
        _aspectRatio == AspectRatioType::Width ? Vec2(_refCanvasSize.x, size.x) : Vec2(size.y, _refCanvasSize.y);
    if (ratio.x == 0 || ratio.y == 0) return std::nullopt;
    return ratio.x / ratio.y;
}

}  // namespace game

#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "game/game.h"

namespace game {

/// Scales its object by how a canvas's size compares with a reference. A size of zero leaves the scale as it is.
class ScaleByAspectRatio : public Component {
public:
    enum class AspectRatioType {
        None,
        /// Smaller as the canvas gets wider.
        Width,
        /// Larger as the canvas gets taller.
        Height,
    };

    static void Describe(TypeBuilder<ScaleByAspectRatio>& type);

    void UpdateScale();
    /// For authoring: takes the present scale and canvas size as the reference.
    void UpdateRefs();

    void OnFrame() override { UpdateScale(); }

private:
    /// None when a length that it depends on is zero.
    std::optional<float> Factor() const;

    AspectRatioType _aspectRatio = AspectRatioType::None;
    /// The object whose rectangle is measured.
    Ref<SceneObject> _parent;
    float _maxAxisScale = 1;
    Vec3 _refScale{0};
    Vec2 _refCanvasSize{0};
};

}  // namespace game

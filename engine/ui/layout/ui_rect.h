#pragma once

#include <optional>

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/anchor.h"
#include "engine/ui/layout/margins.h"

namespace engine {

/// Gives an interface object a rectangle, anchored inside its parent's. Lengths are canvas units.
///
/// The object's origin is the rectangle's pivot, and its pose is an ordinary one: move, turn and scale it as any
/// other. When the anchor point moves, as on a resize, the object moves by as much. Only below a row, column or grid
/// is its position dictated.
class UiRect : public Component {
public:
    static void Describe(TypeBuilder<UiRect>& type);

    /// The rectangle of any interface object in its own space: a canvas's, a `UiRect`'s, or else its parent's.
    static Rect Of(const SceneObject& object);

    /// Always up to date, except that a row, column or grid assigns its cells once a frame.
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }
    /// A width or height of 0 takes all the room that there is.
    void SetSize(Vec2 size);

    /// How far the object is from where its anchor alone would put it.
    Vec2 AnchoredPosition() const { return Vec2(Node().LocalPosition()) - _placedAt + _offset; }
    void SetAnchoredPosition(Vec2 position);

    void SetAnchor(Anchor anchor);
    void SetMargin(const Margins& margin);

    /// The part of the parent's rectangle that this one is anchored in and may fill, in shares of it. At first it is
    /// the whole, from (0, 0) to (1, 1).
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);

    void OnEnable() override { Changed(); }
    void OnDisable() override;
    void OnParentChanged() override { Changed(); }

private:
    friend class ChildLayout;
    friend class CanvasWorld;

    /// In the parent's space, before the offset.
    Rect AnchoredRect() const;
    bool IsInLayout() const;
    /// Moves the object along with its anchor point.
    void Place();
    void Changed();

    Anchor _anchor = Anchor::Center;
    Vec2 _size;
    Vec2 _offset;
    Margins _margin;
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchorMin{0, 0};
    Vec2 _anchorMax{1, 1};

    /// How much of the object's local position is owed to the anchor and the offset. It is stored so that a copy of a
    /// placed object is not moved a second time.
    Vec2 _placedAt;
    /// What the parent's layout has assigned, in the parent's space.
    std::optional<Rect> _cell;
};

}  // namespace engine

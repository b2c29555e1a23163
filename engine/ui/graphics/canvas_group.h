#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/paintable.h"

namespace engine {

/// Fades, locks or lets touches through its object and everything below it. The three are independent: a group of
/// alpha 0 can still be pressed. Groups inside one another all count.
class CanvasGroup : public Component, public IPaintable {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    /// Whether every enabled group on the object and above it is interactable.
    static bool AllowsInteraction(const SceneObject& object);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    /// When false, the buttons and sliders in it do not react, though they still block touches.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// When false, touches pass through all of it.
    bool BlocksPointer() const { return _blocksPointer; }
    void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

    void AdjustPainter(Painter& painter, const Rect&) const override { painter.opacity *= _alpha; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksPointer = true;
};

}  // namespace engine

#pragma once

#include <vector>

#include "engine/services/adverts/mediation_service.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/ui_rect.h"

namespace engine {

/// The local service's banner: a strip across the screen that shows one of its messages at a time. It goes on a canvas.
class BannerStrip : public Component {
public:
    static void Describe(TypeBuilder<BannerStrip>& type);

    /// In density-independent points.
    static constexpr float kHeight = 50;

    void SetEdge(BannerEdge edge) { _edge = edge; }
    void SetBackground(const Color& color) { _background->SetColor(color); }
    void ShowNextMessage();

    void OnLateFrame() override;

private:
    /// Reaches from the edge of the screen to the far side of the messages.
    Ref<Image> _background;
    /// Holds the messages, inside the safe area.
    Ref<UiRect> _content;
    std::vector<Ref<SceneObject>> _messages;

    BannerEdge _edge = BannerEdge::Bottom;
    size_t _shownCount = 0;
    /// The heights in canvas units that the background and the content were last given.
    Vec2 _fittedHeights;
};

}  // namespace engine

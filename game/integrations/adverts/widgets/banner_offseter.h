#pragma once

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "game/game.h"

namespace game {

/// Keeps a camera's view above the banner while one is displayed.
class BannerOffseter : public Component {
public:
    static void Describe(TypeBuilder<BannerOffseter>& type);

    /// In pixels.
    static float BannerHeight();
    /// As a share of the screen's height.
    static float BannerHeightPercentage() { return BannerHeight() / Screen::Size().y; }
    static float DpToPixels(float dp) { return Screen::PixelsPerPoint() * dp; }
    /// The pixels in one of the other phone platform's points.
    static float iosPt() { return Screen::Dpi() / 163; }

    void UpdateOffset();

    void OnStart() override { UpdateOffset(); }
    void OnFrame() override;

private:
    /// `Camera` in content.
    Ref<Camera> _camera;

    bool prevBannerState = false;
    /// A window can be resized under a banner.
    ScreenMetrics _fittedScreen;
};

}  // namespace game

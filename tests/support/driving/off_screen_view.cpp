/*
 * Draws the world at the screen's current size into one reused picture, rebuilding the window and
 * its renderer when that size changes.
 */
#include "tests/support/driving/off_screen_view.h"

namespace engine {

const Bitmap& OffScreenView::Capture() {
    const Vec2i size = Screen::Metrics().size;
    if (!_renderer || _window->Metrics().size != size) {
        _renderer.reset();
        _window.emplace(WindowSettings{.size = size, .offScreen = true});
        _renderer.emplace(_antiAliasing);
    }
    _renderer->Draw(size);
    _renderer->ReadPixels(_picture);
    return _picture;
}

}  // namespace engine

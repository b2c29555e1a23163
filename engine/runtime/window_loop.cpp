/*
 * Runs an engine in step with a window. Each turn passes on focus and visibility, then either
 * waits while hidden or runs a frame and sleeps until the next is due. Drawing happens inside
 * Engine::Frame, through the Draw stage, and leaves a flag from which RunFrame decides whether to
 * present.
 */
#include "engine/runtime/window_loop.h"

#include <thread>
#include <utility>

#include "engine/platform/device.h"
#include "engine/platform/links.h"
#include "engine/platform/quit_signals.h"
#include "engine/scene/application.h"
#include "engine/scene/frame_stages.h"

namespace engine {

WindowLoop::WindowLoop(Engine& engine, Window& window, FrameRenderer& renderer)
    : _engine(engine), _window(window), _renderer(renderer), _events(window) {
    Screen::SetMetrics(window.Metrics());
    FrameStages::On(FrameStage::Draw).Subscribe(this, &WindowLoop::Draw);
    Links::Opened().Subscribe(&Device::OpenInBrowser);
}

void WindowLoop::Run() {
    for (_events.Pump(); !ShouldQuit(); _events.Pump()) {
        _engine.SetFocused(_events.HasFocus());
        _engine.SetPaused(_events.IsHidden());
        if (_events.IsHidden()) {
            _events.Wait();
            // Timing starts anew, so that the time spent hidden does not reach the game as one
            // long frame.
            _pacer = {};
        } else {
            RunFrame();
            // Before the events are read, so that the next frame gets the freshest input.
            std::this_thread::sleep_until(_pacer.NextFrameDue());
        }
    }
}

bool WindowLoop::ShouldQuit() const {
    return _events.QuitRequested() || QuitSignals::WasSent() || Application::IsQuitRequested();
}

void WindowLoop::RunFrame() {
    const int rate = Screen::TargetFrameRate() > 0 ? Screen::TargetFrameRate() : _window.RefreshRate();
    const float seconds = _pacer.BeginFrame(FramePacer::Clock::now(), rate);
    Screen::SetMetrics(_window.Metrics());
    _rumble.Advance(seconds);
    _engine.Frame(seconds);
    // A picture that has not changed is not presented again, unless the window has lost it.
    const bool exposed = _events.TakeExposed();
    // The exchange stands first so that the flag is cleared even when the window was exposed.
    if (!std::exchange(_pictureIsNew, false) && !exposed) return;
    if (exposed) _renderer.Show();
    _window.Present();
}

void WindowLoop::Draw() {
    // The call stands left of the || because it must run even when a new picture is already
    // waiting to be presented.
    _pictureIsNew = _renderer.Draw(Screen::Metrics().size) || _pictureIsNew;
}

}  // namespace engine

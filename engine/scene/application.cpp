/*
 * Holds the state of the current run, which the engine fills and the static methods read, and the
 * queue that brings work from other threads to the main thread.
 */
#include "engine/scene/application.h"

#include "engine/base/log.h"
#include "engine/base/run_scoped.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> action) {
    const std::lock_guard lock(_mutex);
    _posted.push_back(std::move(action));
}

void MainThreadQueue::RunPosted() {
    std::vector<std::function<void()>> actions;
    {
        // The lock covers only the swap. An action can therefore post another without a deadlock,
        // and that one waits for the next frame.
        const std::lock_guard lock(_mutex);
        actions.swap(_posted);
    }
    for (const auto& action : actions) Guarded(action);
}

Application::State& Application::Current() {
    static RunScoped<State> state;
    return *state;
}

const std::filesystem::path& Application::DataPath() {
    return Current().dataPath;
}

std::shared_ptr<MainThreadQueue> Application::MainThread() {
    return Current().mainThread;
}

bool Application::IsPaused() {
    return Current().paused;
}

bool Application::HasFocus() {
    return Current().focused;
}

void Application::RequestQuit() {
    Current().quitRequested = true;
}

bool Application::IsQuitRequested() {
    return Current().quitRequested;
}

bool Application::IsQuitting() {
    return Current().quitting;
}

}  // namespace engine

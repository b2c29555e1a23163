#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

/// The way onto the main thread. Any thread may hold it and post to it, even after the run has ended.
class MainThreadQueue {
public:
    /// Runs `action` at the start of the next frame, or never if the run ends first.
    void Post(std::function<void()> action);

private:
    friend class Engine;

    void RunPosted();

    std::mutex _mutex;
    std::vector<std::function<void()>> _posted;
};

/// The run as the program sees it. Main thread only.
class Application {
public:
    /// The folder for saves, preferences and whatever else outlives the run. It may not exist yet.
    static const std::filesystem::path& DataPath();
    static std::shared_ptr<MainThreadQueue> MainThread();

    /// In the background or minimised.
    static bool IsPaused();
    static bool HasFocus();
    /// Asks whoever drives the frames to end the run.
    static void RequestQuit();
    static bool IsQuitRequested();
    /// True from the quit notification on, while everything is being destroyed.
    static bool IsQuitting();

private:
    friend class Engine;

    struct State {
        std::filesystem::path dataPath;
        std::shared_ptr<MainThreadQueue> mainThread = std::make_shared<MainThreadQueue>();
        bool paused = false;
        bool focused = true;
        bool quitRequested = false;
        bool quitting = false;
    };

    static State& Current();
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/run_scoped.h"

namespace engine {

struct EngineOptions {
    /// A content file is taken from the first of these that has it.
    std::vector<std::filesystem::path> contentFolders;
    std::filesystem::path dataPath;
    uint64_t seed = 1;
    /// Standard error when none is given.
    LogSink logSink;
    /// Replaces the first scene that the project file names; empty for none.
    std::optional<std::string> firstScene;
};

/// One run: a clean world that owns every object and all class-wide state. At most one exists at a time.
/// It has no clock, window or input of its own, so whoever drives it decides how time passes.
class Engine {
public:
    /// An empty world, in which objects, content and frames already work. A broken project file is a `ContentFailure`.
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Loads everything in the content's "settings" folder, then runs the load phases around the first scene.
    /// Failures are logged; false when the first scene could not be loaded.
    bool Start();
    /// One frame, `unscaledSeconds` after the last.
    void Frame(float unscaledSeconds);

    void SetPaused(bool paused);
    void SetFocused(bool focused);
    /// Sends the quit notification and destroys every scene. The destructor does it if nobody has.
    void Quit();

private:
    void ReadProjectFile();
    void RunPhysicsSteps();

    LogRoute _log;
    RunScope _scope;
    std::optional<std::string> _firstScene;
};

}  // namespace engine

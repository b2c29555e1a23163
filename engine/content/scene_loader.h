#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/routines/routine.h"
#include "engine/scene/scene.h"

namespace engine {

/// A load or unload that takes place at the start of the next frame. A routine may await it, or keep it and ask.
class SceneOperation {
public:
    bool IsDone() const { return _state->done; }
    /// The scene was missing or broken. That has been logged, and the world is as it was.
    bool HasFailed() const { return _state->failed; }

    bool await_ready() const { return IsDone(); }
    void await_suspend(Routine::Frame frame) const;
    /// True when it succeeded.
    bool await_resume() const { return !HasFailed(); }

private:
    friend class SceneLoader;

    struct State {
        bool done = false;
        bool failed = false;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

/// Loads scenes by their content path, such as "levels/level_01".
class SceneLoader {
public:
    /// Inside the call. A missing or broken scene is a `ContentFailure`, which leaves the world as it was.
    static Scene& Load(std::string_view path, LoadMode mode);

    /// These happen in the order in which they were asked for. Unloading a scene that is gone by then does nothing.
    static SceneOperation LoadAsync(std::string path, LoadMode mode);
    static SceneOperation UnloadAsync(Ref<Scene> scene);

private:
    static SceneOperation Enqueue(std::function<void()> work);
};

}  // namespace engine

/*
 * Opens and unloads scenes, either inside the call or as work posted to the main thread, whose
 * outcome reaches the caller through a `State` that the work and the returned operation share.
 */
#include "engine/content/scene_loader.h"

#include "engine/base/log.h"
#include "engine/content/content_loader.h"
#include "engine/scene/application.h"

namespace engine {

void SceneOperation::await_suspend(Routine::Frame frame) const {
    const auto isDone = [](const void* self) { return static_cast<const SceneOperation*>(self)->IsDone(); };
    Suspend(frame, {Wait::Kind::Frame, isDone, this});
}

Scene& SceneLoader::Load(std::string_view path, LoadMode mode) {
    // `BuildScene` finishes before `Open` is entered, so a scene that fails to build opens
    // nothing.
    return Scenes::Open(std::string(path), ContentLoader::Current().BuildScene(path), mode);
}

SceneOperation SceneLoader::LoadAsync(std::string path, LoadMode mode) {
    return Enqueue([path = std::move(path), mode] { Load(path, mode); });
}

SceneOperation SceneLoader::UnloadAsync(Ref<Scene> scene) {
    return Enqueue([scene] {
        if (scene) Scenes::Unload(*scene);
    });
}

SceneOperation SceneLoader::Enqueue(std::function<void()> work) {
    SceneOperation operation;
    Application::MainThread()->Post([work = std::move(work), state = operation._state] {
        // `failed` is set before `done`, so an operation that reports itself done already has its
        // result.
        state->failed = !Guarded(work);
        state->done = true;
    });
    return operation;
}

}  // namespace engine

/*
 * Keeps the run's scenes and tracks which one is active. `AddScene` puts a scene into both `owned`
 * and `loaded`; `Unload` empties it, takes it off `loaded` and expires it. Its memory stays in
 * `owned` until `FreeUnloaded`, so calls that still hold a reference can finish. The persistent
 * scene is in neither list, so `Unload` ignores it and only `UnloadAll` empties it.
 */
#include "engine/scene/scene.h"

#include <memory>

#include "engine/base/log.h"
#include "engine/base/run_scoped.h"
#include "engine/scene/lifecycle/lifecycle.h"

namespace engine {
namespace {

struct SceneSet {
    /// The loaded scenes, and the unloaded ones that are not yet freed.
    std::vector<std::unique_ptr<Scene>> owned;
    std::vector<Scene*> loaded;
    Scene persistent{""};
    // Null or one of `loaded`: `SetActive` refuses other scenes, and `Unload` passes the role on.
    Scene* active = nullptr;
    CallbackList<Scene&, LoadMode> sceneLoaded;
    CallbackList<Scene*, Scene*> activeSceneChanged;
};

RunScoped<SceneSet> scenes;

bool IsLoaded(const Scene& scene) {
    return std::ranges::find(scenes->loaded, &scene) != scenes->loaded.end();
}

void ChangeActive(Scene* scene) {
    // The field changes before the callbacks run, so they already see the new scene. Setting the
    // same scene again raises nothing.
    Scene* previous = std::exchange(scenes->active, scene);
    if (previous != scene) Guarded([&] { scenes->activeSceneChanged.Raise(previous, scene); });
}

Scene& AddScene(std::string path) {
    Scene& scene = *scenes->owned.emplace_back(std::make_unique<Scene>(std::move(path)));
    scenes->loaded.push_back(&scene);
    if (!scenes->active) ChangeActive(&scene);
    return scene;
}

// Searches depth first and skips the whole branch below an inactive object, since nothing in it
// can be active.
SceneObject* FindActive(SceneObject& object, std::string_view name) {
    if (!object.IsActive()) return nullptr;
    if (object.Name() == name) return &object;
    for (SceneObject& child : object.Children()) {
        if (SceneObject* found = FindActive(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

LiveRange<Scene> Scenes::Loaded() {
    return LiveRange(scenes->loaded);
}

Scene* Scenes::Find(std::string_view path) {
    const auto found = std::ranges::find(scenes->loaded, path, &Scene::Path);
    return found != scenes->loaded.end() ? *found : nullptr;
}

Scene& Scenes::Persistent() {
    return scenes->persistent;
}

Scene* Scenes::Active() {
    return scenes->active;
}

bool Scenes::SetActive(Scene& scene) {
    if (!IsLoaded(scene)) return false;
    ChangeActive(&scene);
    return true;
}

Scene& Scenes::ForNewObjects() {
    // `AddScene` also makes the pathless scene the active one, so later calls find it instead of
    // adding another.
    return scenes->active ? *scenes->active : AddScene("");
}

Scene& Scenes::Open(std::string path, SceneObject& contents, LoadMode mode) {
    if (mode == LoadMode::Single) {
        // Goes over a separate vector, because `Unload` erases from `loaded`. The new scene is
        // added only afterwards and so is not unloaded with the others.
        for (Scene* other : Loaded().ToVector()) Unload(*other);
    }
    Scene& scene = AddScene(std::move(path));
    Lifecycle::Current().Admit(contents, scene);
    Guarded([&] { scenes->sceneLoaded.Raise(scene, mode); });
    return scene;
}

void Scenes::Empty(Scene& scene) {
    // Hooks may leave new objects in the scene while it goes.
    while (!scene._roots.empty()) Lifecycle::Current().DestroyTrees(scene.Roots().ToVector());
}

void Scenes::Unload(Scene& scene) {
    if (!IsLoaded(scene)) return;
    Empty(scene);
    std::erase(scenes->loaded, &scene);
    // The scene is already off the list here, so it cannot follow itself: with A, B and C loaded
    // and A active, unloading A makes B active.
    if (scenes->active == &scene) ChangeActive(scenes->loaded.empty() ? nullptr : scenes->loaded.front());
    scene.Expire();
}

void Scenes::UnloadAll() {
    // Hooks that run while scenes are emptied may add objects to the persistent scene or open
    // further scenes, so both are tested again until nothing is left.
    while (!scenes->loaded.empty() || !Persistent()._roots.empty()) {
        while (!scenes->loaded.empty()) Unload(*scenes->loaded.back());
        Empty(Persistent());
    }
}

CallbackList<Scene&, LoadMode>& Scenes::SceneLoaded() {
    return scenes->sceneLoaded;
}

CallbackList<Scene*, Scene*>& Scenes::ActiveSceneChanged() {
    return scenes->activeSceneChanged;
}

std::vector<SceneObject*> Scenes::AllRoots() {
    std::vector<SceneObject*> roots;
    for (const Scene* scene : scenes->loaded) roots.insert(roots.end(), scene->_roots.begin(), scene->_roots.end());
    roots.insert(roots.end(), Persistent()._roots.begin(), Persistent()._roots.end());
    return roots;
}

SceneObject* Scenes::FindObject(std::string_view name) {
    for (SceneObject* root : AllRoots()) {
        if (SceneObject* found = FindActive(*root, name)) return found;
    }
    return nullptr;
}

void Scenes::FreeUnloaded() {
    std::erase_if(scenes->owned, [](const auto& scene) { return !scene->Id().IsAlive(); });
}

}  // namespace engine

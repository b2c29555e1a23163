#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback_list.h"
#include "engine/scene/scene_object.h"

namespace engine {

enum class LoadMode { Single, Additive };

/// A set of root objects that are loaded and unloaded together. A `Ref<Scene>` reads as none once it is unloaded.
class Scene : public Trackable {
public:
    explicit Scene(std::string path) : _path(std::move(path)) {}

    /// The content path that it was loaded from, such as "levels/level_01", and the last part of that.
    const std::string& Path() const { return _path; }
    std::string_view Name() const { return std::string_view(_path).substr(_path.rfind('/') + 1); }
    LiveRange<SceneObject> Roots() const { return LiveRange(_roots); }

private:
    friend class SceneObject;
    friend class Scenes;

    std::string _path;
    std::vector<SceneObject*> _roots;
};

/// The scenes that are loaded now. `SceneLoader` loads them from content.
class Scenes {
public:
    /// In the order of loading, without the persistent one.
    static LiveRange<Scene> Loaded();
    /// The first loaded scene with exactly that path, or null.
    static Scene* Find(std::string_view path);
    /// Where the objects that are kept across scenes live.
    static Scene& Persistent();

    /// The scene that new root objects go into; null while none is loaded.
    static Scene* Active();
    /// False when the scene is not among the loaded ones.
    static bool SetActive(Scene& scene);
    /// The active scene; while there is none, a new one without a path.
    static Scene& ForNewObjects();

    /// Makes a scene whose roots are the children of the template `contents`, which is used up. `OnCreate` and
    /// `OnEnable` run inside the call. In single mode every other scene is unloaded first.
    static Scene& Open(std::string path, SceneObject& contents, LoadMode mode);
    /// Destroys the scene and its objects inside the call.
    static void Unload(Scene& scene);
    /// The end of the run: every scene, the last loaded first and the persistent one last.
    static void UnloadAll();

    /// After a scene's `OnCreate` and `OnEnable` hooks, before its `OnStart`.
    static CallbackList<Scene&, LoadMode>& SceneLoaded();
    /// The previous and the new active scene; either may be null.
    static CallbackList<Scene*, Scene*>& ActiveSceneChanged();

    /// Every root object, those of the persistent scene last.
    static std::vector<SceneObject*> AllRoots();
    /// The first active object of that name, or null.
    static SceneObject* FindObject(std::string_view name);

    /// Every `T` in every scene, in hierarchy order. It walks the whole world, so keep it out of the frame.
    template <class T>
    static std::vector<T*> FindComponents(Search search = Search::ActiveOnly) {
        std::vector<T*> found;
        for (SceneObject* root : AllRoots()) {
            if (search == Search::IncludeInactive || root->IsActive())
                root->CollectComponentsInChildren<T>(found, search);
        }
        return found;
    }

    /// The first of those, or null.
    template <class T>
    static T* FindComponent(Search search = Search::ActiveOnly) {
        const std::vector<T*> found = FindComponents<T>(search);
        return found.empty() ? nullptr : found.front();
    }

    /// Frees the unloaded scenes, at a point where no call can still be using them.
    static void FreeUnloaded();

private:
    static void Empty(Scene& scene);
};

}  // namespace engine

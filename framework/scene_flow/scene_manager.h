#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/run_scoped.h"
#include "engine/scene/scene.h"
#include "framework/scene_flow/graph/scene_handle.h"
#include "framework/scene_flow/scene_manager_module.h"

namespace framework {

/// The scene service. After the first scene it starts its modules, loads the start scenes of the "WorldGraph" settings,
/// and from then on loads and unloads scenes by their handles.
class SceneManager {
public:
    using SceneLoadCallback = Callback<Scene&, LoadMode>;
    using SceneUnloadCallback = Callback<Scene&>;

    /// Hosts the service's routines on the persistent object "scene_manager_engine".
    class Engine : public Component {
    public:
        static void Create();
        static RoutineHandle RunRoutine(Routine routine) { return (*_instance)->StartRoutine(std::move(routine)); }
        static void AddDestroyCallback(Callback<> callback) { (*_instance)->_onDestroy.Subscribe(std::move(callback)); }

        void OnDestroy() override { _onDestroy.Raise(); }

    private:
        static inline RunScoped<Ref<Engine>> _instance;

        CallbackList<> _onDestroy;
    };

    /// The start-up hook.
    static void Init();

    /// Inside the call; a missing or broken scene is a `ContentFailure`.
    static Scene& LoadScene(const SceneHandle& handle, LoadMode mode);
    static void LoadScenesAdditive(std::span<SceneHandle* const> handles);
    /// Ends when the load has. `onLoad` runs once, when a scene of that path arrives; if the load fails, which is
    /// logged, it never does.
    static Routine LoadSceneAsync(Ref<const SceneHandle> handle, LoadMode mode, SceneLoadCallback onLoad = {});
    static Routine UnloadSceneAsync(Ref<Scene> scene);

    static std::vector<std::string> GetLoadedScenesPaths();
    /// The handles whose path is not exactly one of the given.
    static std::vector<SceneHandle*> Except(std::span<SceneHandle* const> handles, std::span<const std::string> paths);
    static std::vector<SceneHandle*> Except(std::span<SceneHandle* const> handles, std::span<Scene* const> scenes);
    /// Whether they name the same scene, letter case aside. A handle that is not part of the build names none.
    static bool Compare(std::string_view pathA, std::string_view pathB);
    static bool Compare(const SceneHandle& handle, std::string_view path);
    static bool Compare(const SceneHandle& handle, const Scene& scene) { return Compare(handle, scene.Path()); }

    static Scene* GetActiveScene() { return Scenes::Active(); }
    /// The handle of the active scene, if it was made active through this service; otherwise null.
    static SceneHandle* ActiveHandle();
    /// False when it is the active scene already.
    static bool SetActiveScene(Scene& scene, SceneHandle* handle);
    /// False, with a log line, when the handle's scene is not loaded.
    static bool SetActiveScene(SceneHandle& handle);
    /// Null when it is not loaded.
    static Scene* GetSceneFromHandle(const SceneHandle& handle) { return Scenes::Find(handle.Path()); }

    /// The first module that is a `T`, or null.
    template <class T>
    static T* TryGetModule() {
        for (const Ref<ISceneManagerModule>& module : Modules()) {
            if (T* found = dynamic_cast<T*>(module.Get())) return found;
        }
        return nullptr;
    }

    static void Log(std::string_view message, const Object& context, LogType logType = LogType::Info);

private:
    static const std::vector<Ref<ISceneManagerModule>>& Modules();
};

}  // namespace framework

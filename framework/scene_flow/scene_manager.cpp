/*
 * Runs the scene service: Init, called by the start-up hook, takes the modules from the settings,
 * listens to the engine's scene events, creates the Engine component and starts the Startup
 * routine on it. The modules, the waiting load callbacks and the active handle are kept in
 * run-scoped variables that the event handlers and the static methods share. When the Engine is
 * destroyed, ShutDown detaches the handlers and ends the modules.
 */
#include "framework/scene_flow/scene_manager.h"

#include <algorithm>
#include <map>

#include "engine/base/text/letters.h"
#include "engine/content/scene_loader.h"
#include "engine/scene/startup_hook.h"
#include "framework/core/services/persistent_object.h"
#include "framework/scene_flow/world_graph_project_settings.h"

namespace framework {
namespace {

const StartupHook kStart{LoadPhase::AfterFirstScene, &SceneManager::Init};

RunScoped<std::vector<Ref<ISceneManagerModule>>> modules;
RunScoped<std::map<std::string, CallbackList<Scene&, LoadMode>>> loadCallbacks;
RunScoped<Ref<SceneHandle>> activeHandle;

void Write(std::string_view typeName, std::string_view name, std::string_view message, LogType logType) {
    Log::Write(logType, fmt::format("{} ({}): {}", typeName, name, message));
}

void OnSceneLoaded(Scene& scene, LoadMode mode) {
    // Taken out first, so that one which fails cannot leave the rest to run again at the path's next arrival.
    if (const auto callbacks = loadCallbacks->extract(scene.Path())) callbacks.mapped().Raise(scene, mode);
}

// Keeps the handle only while it names the newly active scene. A switch made elsewhere therefore
// clears it, and ActiveHandle does not report a stale scene.
void OnActiveSceneChanged(Scene* /*previous*/, Scene* scene) {
    Ref<SceneHandle>& handle = *activeHandle;
    if (handle && !(scene && SceneManager::Compare(handle->Path(), scene->Path()))) handle = nullptr;
}

// The handlers go first, so no scene event reaches them once the modules are being destructed.
void ShutDown() {
    Scenes::SceneLoaded().Unsubscribe(&OnSceneLoaded);
    Scenes::ActiveSceneChanged().Unsubscribe(&OnActiveSceneChanged);
    for (const Ref<ISceneManagerModule>& module : *modules) module->Destruct();
}

/// The graph's first scene is the one that the engine has opened already.
std::vector<SceneHandle*> CollectStartScenes(const WorldGraph* initGraph) {
    // Uses the finite walk, so a graph that loops still gives a finite list. For A to B to C the
    // result is B and C; without a graph it is empty.
    std::vector<SceneHandle*> scenes =
        initGraph ? LinearResolver::CollectScenes(*initGraph) : std::vector<SceneHandle*>();
    if (!scenes.empty()) scenes.erase(scenes.begin());
    return scenes;
}

// Each phase finishes for all modules before the next begins, so in BeforeStartScenesLoad a module
// can count on the others having had Init called. If a start scene fails to load, the phases after
// it are not reached.
Routine Startup(Ref<WorldGraph> initGraph) {
    for (const Ref<ISceneManagerModule>& module : *modules) module->Init();
    const std::vector<SceneHandle*> startScenes = CollectStartScenes(initGraph.Get());
    // Taken before the start scenes load, so the modules see what was open beforehand.
    const std::vector<std::string> loadedPaths = SceneManager::GetLoadedScenesPaths();
    for (const Ref<ISceneManagerModule>& module : *modules) module->BeforeStartScenesLoad(loadedPaths);
    SceneManager::LoadScenesAdditive(startScenes);
    // Gives the new scenes one frame before the modules are told that all are loaded.
    co_await NextFrame{};
    for (const Ref<ISceneManagerModule>& module : *modules) module->AfterAllStartScenesLoaded();
}

}  // namespace

// Runs on the Engine and not on the module, so it needs Engine::Create to have been called.
RoutineHandle SceneManagerModuleBase::StartRoutine(Routine routine) {
    return SceneManager::Engine::RunRoutine(std::move(routine));
}

void SceneManager::Engine::Create() {
    *_instance = CreatePersistentObject("scene_manager_engine").AddComponent<Engine>();
}

// The order matters: AddDestroyCallback and RunRoutine use the instance that Engine::Create
// stores, and Startup goes through the module list filled at the top. With the init sequence
// switched off, none of this is set up and the module list stays empty.
void SceneManager::Init() {
    const auto& settings = WorldGraphProjectSettings::Require();
    if (!settings.ExecuteInitSequence()) return;

    *modules = settings.GetSceneManagerModules();
    Scenes::SceneLoaded().Subscribe(&OnSceneLoaded);
    Scenes::ActiveSceneChanged().Subscribe(&OnActiveSceneChanged);
    Engine::Create();
    Engine::AddDestroyCallback(&ShutDown);
    Engine::RunRoutine(Startup(settings.InitGraph()));
}

const std::vector<Ref<ISceneManagerModule>>& SceneManager::Modules() {
    return *modules;
}

Scene& SceneManager::LoadScene(const SceneHandle& handle, LoadMode mode) {
    return SceneLoader::Load(handle.Path(), mode);
}

void SceneManager::LoadScenesAdditive(std::span<SceneHandle* const> handles) {
    for (const SceneHandle* handle : handles) LoadScene(*handle, LoadMode::Additive);
}

// The callback is filed under the path before the load starts, so an early arrival cannot miss it.
// OnSceneLoaded takes out the whole list of a path, so if two loads of one path are waiting, the
// first arrival runs both callbacks.
Routine SceneManager::LoadSceneAsync(Ref<const SceneHandle> handle, LoadMode mode, SceneLoadCallback onLoad) {
    const std::string path = handle->Path();
    if (onLoad) (*loadCallbacks)[path].Subscribe(onLoad);
    const SceneOperation load = SceneLoader::LoadAsync(path, mode);
    const bool loaded = co_await load;
    // After a failure the callback is still waiting and would otherwise run when a later load of
    // the same path succeeds.
    if (!loaded && onLoad) (*loadCallbacks)[path].Unsubscribe(onLoad);
}

Routine SceneManager::UnloadSceneAsync(Ref<Scene> scene) {
    const SceneOperation unload = SceneLoader::UnloadAsync(scene);
    co_await unload;
}

std::vector<std::string> SceneManager::GetLoadedScenesPaths() {
    std::vector<std::string> paths;
    for (const Scene& scene : Scenes::Loaded()) paths.push_back(scene.Path());
    return paths;
}

// Compares paths exactly, letter case included, unlike Compare. The remaining handles keep their
// order.
std::vector<SceneHandle*> SceneManager::Except(std::span<SceneHandle* const> handles,
                                               std::span<const std::string> paths) {
    std::vector<SceneHandle*> rest(handles.begin(), handles.end());
    std::erase_if(rest,
                  [&](const SceneHandle* handle) { return std::ranges::find(paths, handle->Path()) != paths.end(); });
    return rest;
}

std::vector<SceneHandle*> SceneManager::Except(std::span<SceneHandle* const> handles, std::span<Scene* const> scenes) {
    std::vector<std::string> paths;
    for (const Scene* scene : scenes) paths.push_back(scene->Path());
    return Except(handles, paths);
}

bool SceneManager::Compare(std::string_view pathA, std::string_view pathB) {
    return EqualsIgnoringCase(pathA, pathB);
}

// The build check comes first, so a handle outside the build matches nothing, even if its path is
// equal.
bool SceneManager::Compare(const SceneHandle& handle, std::string_view path) {
    return handle.HasReference() && Compare(handle.Path(), path);
}

SceneHandle* SceneManager::ActiveHandle() {
    return activeHandle->Get();
}

// If the scene is active already, the stored handle is left as it was and the one passed in is
// ignored.
bool SceneManager::SetActiveScene(Scene& scene, SceneHandle* handle) {
    if (Scenes::Active() == &scene) return false;
    *activeHandle = handle;
    // The handle is stored before the switch because OnActiveSceneChanged compares it with the new
    // scene; the old handle would be cleared there.
    return Scenes::SetActive(scene);
}

bool SceneManager::SetActiveScene(SceneHandle& handle) {
    Scene* scene = GetSceneFromHandle(handle);
    if (!scene) {
        Write("SceneManager", "SceneManager", fmt::format("Scene for handle {} not found!", handle.ToString()),
              LogType::Info);
        return false;
    }
    // The inner result is dropped on purpose: true here means that the scene is loaded, also when
    // it was active before.
    SetActiveScene(*scene, &handle);
    return true;
}

void SceneManager::Log(std::string_view message, const Object& context, LogType logType) {
    Write(context.Type().name, context.Name(), message, logType);
}

}  // namespace framework

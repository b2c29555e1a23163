/*
 * Runs a world from set-up to teardown. The constructor makes content readable and settles the
 * first scene, Start loads the settings and that scene, Frame takes everything one step on in a
 * fixed order, and Quit takes the scenes down. The work itself is done by class-wide objects, so
 * what these methods mainly decide is the order.
 */
#include "engine/runtime/engine.h"

#include "engine/base/random.h"
#include "engine/content/assets.h"
#include "engine/content/content_files.h"
#include "engine/content/scene_loader.h"
#include "engine/platform/data_folder.h"
#include "engine/scene/application.h"
#include "engine/scene/destroy.h"
#include "engine/scene/frame_stages.h"
#include "engine/scene/lifecycle/lifecycle.h"
#include "engine/scene/routines/routine_scheduler.h"
#include "engine/scene/startup_hook.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr std::string_view kProjectFile = "project";
constexpr std::string_view kSettingsFolder = "settings";

/// What the engine must know before it can read any other content.
struct ProjectFile : Asset {
    static void Describe(TypeBuilder<ProjectFile>& type) {
        type.Field("firstScene", &ProjectFile::firstScene);
        type.Field("layers", &ProjectFile::layers);
    }

    std::string firstScene;
    std::vector<std::string> layers;
};

const RegisterTypes<ProjectFile> kTypes;

void Run(FrameStage stage) {
    Guarded([stage] { FrameStages::On(stage).Raise(); });
}

}  // namespace

// The log route and the run scope are members, so both stand before the body touches class-wide
// state. The content folders must be set before the project file is read.
Engine::Engine(EngineOptions options) : _log(std::move(options.logSink)), _firstScene(std::move(options.firstScene)) {
    Application::Current().dataPath = std::move(options.dataPath);
    ContentFiles::Current().SetFolders(std::move(options.contentFolders));
    Random::Seed(options.seed);
    ReadProjectFile();
}

Engine::~Engine() {
    Quit();
    // Objects go before the class-wide state, which their destructors may still use.
    ObjectStore::Current().RetireAll();
    ObjectStore::Current().FreeRetired();
}

void Engine::ReadProjectFile() {
    const auto& project = Assets::Load<ProjectFile>(kProjectFile);
    Layer::SetNames(project.layers);
    // An empty name in the options still counts as given, so the project's own first scene is then
    // not used.
    if (!_firstScene) _firstScene = project.firstScene;
}

bool Engine::Start() {
    // Claimed first, so that a copy that finds the folder in use says so before anything is read from it.
    DataFolder::IsOurs();
    for (const std::string& path : ContentFiles::Current().List(kSettingsFolder)) Guarded([&] { Assets::Load(path); });
    StartupHook::RunAll(LoadPhase::AfterCodeLoad);
    StartupHook::RunAll(LoadPhase::BeforeFirstScene);
    // With an empty name the start goes on without a scene. A scene that fails to load ends it
    // here, and the last load phase does not run.
    if (!_firstScene->empty() && !Guarded([this] { SceneLoader::Load(*_firstScene, LoadMode::Single); })) return false;
    StartupHook::RunAll(LoadPhase::AfterFirstScene);
    return true;
}

void Engine::Frame(float unscaledSeconds) {
    Lifecycle& lifecycle = Lifecycle::Current();
    RoutineScheduler& routines = RoutineScheduler::Current();
    Time::BeginFrame(unscaledSeconds);

    _log.AnnounceQueued();
    Application::Current().mainThread->RunPosted();
    Run(FrameStage::Services);
    // Comes before physics, so that OnStart runs ahead of a component's first physics step.
    lifecycle.StartPending();

    RunPhysicsSteps();

    Run(FrameStage::Input);
    Run(FrameStage::Pointer);
    lifecycle.Dispatch(Hook::Frame, [](Component& component) { component.OnFrame(); });
    routines.Resume(Wait::Kind::Frame);

    // Once more, for components that OnFrame or a routine has just added or enabled: they start
    // before their first OnLateFrame.
    lifecycle.StartPending();
    Run(FrameStage::Animation);
    lifecycle.Dispatch(Hook::LateFrame, [](Component& component) { component.OnLateFrame(); });
    Run(FrameStage::Cameras);
    Run(FrameStage::Particles);
    Run(FrameStage::Layout);

    // Comes before drawing, so that what was destroyed during the frame is not in its picture.
    FinishDestruction();
    lifecycle.TidyHookLists();
    Run(FrameStage::Draw);
    routines.Resume(Wait::Kind::EndOfFrame);
}

void Engine::RunPhysicsSteps() {
    // A frame may take no step or several, but interpolation follows once in either case.
    while (Time::NextPhysicsStep()) {
        Run(FrameStage::BeforePhysics);
        Lifecycle::Current().Dispatch(Hook::PhysicsStep, [](Component& component) { component.OnPhysicsStep(); });
        Run(FrameStage::Physics);
        RoutineScheduler::Current().Resume(Wait::Kind::PhysicsStep);
    }
    Run(FrameStage::Interpolation);
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(Application::Current().paused, paused) == paused) return;
    Lifecycle::Current().Dispatch(Hook::Pause, [paused](Component& component) { component.OnPause(paused); });
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(Application::Current().focused, focused) == focused) return;
    Lifecycle::Current().Dispatch(Hook::Focus, [focused](Component& component) { component.OnFocus(focused); });
}

void Engine::Quit() {
    // The destructor calls this even if the host already has, and the second call must do nothing.
    // The flag is set before the hooks run, so OnQuit already finds IsQuitting true.
    if (std::exchange(Application::Current().quitting, true)) return;
    Lifecycle::Current().Dispatch(Hook::Quit, [](Component& component) { component.OnQuit(); });
    Scenes::UnloadAll();
    // No frame follows that would announce what was logged during the teardown.
    _log.AnnounceQueued();
}

}  // namespace engine

/*
 * Runs one engine at a time over a temporary folder and gathers what it logs. The content folder
 * of the test comes before the shipped one, and both it and the data outlast a restart. Messages
 * and untaken errors do too, so an error from an earlier run still fails the test at the end.
 */
#include "tests/support/engine_test.h"

#include <fstream>

#include "engine/base/build_info.h"
#include "engine/content/selector.h"
#include "tests/support/driving/without_game.h"

namespace engine {

EngineTest::EngineTest() {
    Restart();
}

EngineTest::~EngineTest() {
    // Quitting may log as well, so the engine goes before the errors are counted, while the lists
    // its sink writes to still exist.
    _engine.reset();
    for (const std::string& error : _errors) ADD_FAILURE() << "Logged: " << error;
}

void EngineTest::Restart() {
    // Without this the new engine would be built while the old one still ran.
    _engine.reset();
    _engine = std::make_unique<Engine>(EngineOptions{
        .contentFolders = {_folder.Path() / "content", BuildInfo::kContentFolder},
        .dataPath = _folder.Path() / "data",
        .logSink =
            [this](const LogMessage& message) {
                _messages.push_back(message);
                if (message.IsError()) _errors.push_back(message.text);
            },
        .firstScene = _firstScene,
    });
}

void EngineTest::Start(std::string firstScene) {
    _firstScene = std::move(firstScene);
    Restart();
    if (_firstScene != kBootScene) LeaveOutGameScenes();
    _engine->Start();
}

void EngineTest::RunFrames(int count, float frameSeconds) {
    for (int frame = 0; frame < count; ++frame) _engine->Frame(frameSeconds);
}

void EngineTest::RunSeconds(float unscaledSeconds) {
    RunFrames(RoundToInt(unscaledSeconds / kFrameSeconds));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float unscaledSeconds) {
    // The condition is checked before the first frame and again after the last: 10 seconds allow
    // 600 frames and 601 checks.
    for (int left = RoundToInt(unscaledSeconds / kFrameSeconds); !condition(); --left) {
        if (left <= 0) return false;
        RunFrames();
    }
    return true;
}

void EngineTest::WriteContent(std::string_view path, std::string_view yaml) {
    const std::filesystem::path file = _folder.Path() / "content" / fmt::format("{}.yaml", path);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << yaml;
}

Scene& EngineTest::LoadObjects(std::string_view yamlList) {
    const std::string path = fmt::format("test_scene_{}", ++_sceneCount);
    WriteContent(path, fmt::format("objects:{}{}", yamlList.starts_with('\n') ? "" : "\n ", yamlList));
    return SceneLoader::Load(path, LoadMode::Additive);
}

SceneObject& EngineTest::At(std::string_view path) {
    const auto [rootName, below] = SplitText(path, '/');
    for (SceneObject* root : Scenes::AllRoots()) {
        // Roots may share a name, so a miss below one goes on to the next.
        if (SceneObject* found = root->Name() == rootName ? root->Find(below) : nullptr) return *found;
    }
    throw NullFailure("There is no object at {}", path);
}

std::vector<std::string> EngineTest::TakeErrors() {
    return std::exchange(_errors, {});
}

}  // namespace engine

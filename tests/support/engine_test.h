#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/assets.h"
#include "engine/content/scene_loader.h"
#include "engine/runtime/engine.h"
#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/time.h"
#include "tests/support/matchers.h"
#include "tests/support/temporary_folder.h"

namespace engine {

/// A test with a running engine of its own: an empty world over the shipped content, with a fresh data folder.
/// No start-up hook has run until `Start`. The test fails if it leaves a logged error untaken.
class EngineTest : public testing::Test {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;
    static constexpr const char* kBootScene = "scenes/boot";

    EngineTest();
    ~EngineTest() override;

    Engine& TheEngine() { return *_engine; }
    /// Quits, and begins another run on the same content and data folder.
    void Restart();
    /// Restarts, then loads the settings and runs the load phases around `firstScene` (empty for none).
    /// Only `kBootScene` goes on to load the main scene and a level.
    void Start(std::string firstScene = "");

    void RunFrames(int count = 1, float frameSeconds = kFrameSeconds);
    void RunSeconds(float unscaledSeconds);
    /// Runs frames until `condition` holds; false when it still does not after `unscaledSeconds`.
    bool RunUntil(const std::function<bool()>& condition, float unscaledSeconds = 10);

    /// Adds a content file, which hides a shipped one of the same path.
    void WriteContent(std::string_view path, std::string_view yaml);
    /// Writes a scene with that list of objects and loads it additively.
    Scene& LoadObjects(std::string_view yamlList);
    /// The object at a path from a root, such as "robot/head"; a failure when there is none.
    static SceneObject& At(std::string_view path);
    template <class T>
    static T& At(std::string_view path) {
        return At(path).RequireComponent<T>();
    }

    /// The errors and exceptions logged since the last call.
    std::vector<std::string> TakeErrors();
    /// Every message of the test so far.
    const std::vector<LogMessage>& Messages() const { return _messages; }

private:
    TemporaryFolder _folder;
    std::vector<LogMessage> _messages;
    std::vector<std::string> _errors;
    std::string _firstScene;
    int _sceneCount = 0;
    std::unique_ptr<Engine> _engine;
};

}  // namespace engine

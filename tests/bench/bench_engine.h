#pragma once

#include "engine/base/build_info.h"
#include "engine/runtime/engine.h"
#include "tests/support/driving/without_game.h"
#include "tests/support/temporary_folder.h"

namespace engine {

/// An engine for a benchmark: the shipped content, a fresh data folder and no first scene.
class BenchEngine : TemporaryFolder, public Engine {
public:
    BenchEngine()
        : Engine({.contentFolders = {BuildInfo::kContentFolder},
                  .dataPath = Path(),
                  .logSink = &ReportErrors,
                  .firstScene = ""}) {
        LeaveOutGameScenes();
    }

private:
    static void ReportErrors(const LogMessage& message) {
        if (message.IsError()) Log::WriteToStandardError(message);
    }
};

}  // namespace engine

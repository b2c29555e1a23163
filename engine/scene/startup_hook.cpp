/*
 * Keeps functions with their load phases in one list and runs those of a given phase. The list is
 * built on first use, so static hooks in other files can register in whatever order they are
 * initialised.
 */
#include "engine/scene/startup_hook.h"

#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace engine {
namespace {

std::vector<std::pair<LoadPhase, void (*)()>>& Hooks() {
    static std::vector<std::pair<LoadPhase, void (*)()>> hooks;
    return hooks;
}

}  // namespace

StartupHook::StartupHook(LoadPhase phase, void (*function)()) {
    Hooks().emplace_back(phase, function);
}

void StartupHook::RunAll(LoadPhase phase) {
    for (const auto& [hookPhase, function] : Hooks()) {
        if (hookPhase == phase) Guarded(function);
    }
}

}  // namespace engine

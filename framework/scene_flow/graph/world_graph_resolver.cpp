/*
 * Indexes a graph's handles by id and answers the questions that do not depend on how scenes
 * follow each other. The index is built once in the constructor, so nodes or ids changed
 * afterwards are not seen; derived resolvers reach it through FindHandle.
 */
#include "framework/scene_flow/graph/world_graph_resolver.h"

#include "engine/base/text/letters.h"

namespace framework {

WorldGraphResolver::WorldGraphResolver(const WorldGraph& graph) : graph(graph) {
    for (SceneHandle* handle : graph.GetAllSceneHandles()) {
        allHandles.emplace_back(handle);
        // The insertion fails only if the id is taken already, which would make a lookup by id
        // ambiguous.
        if (_guids.emplace(handle->GUID(), handle).second) continue;
        throw ArgumentFailure("Two scenes of {} have the id {}", graph.ToString(), handle->GUID());
    }
}

SceneHandle* WorldGraphResolver::FindHandle(std::string_view guid) const {
    const auto found = _guids.find(guid);
    return found != _guids.end() ? found->second.Get() : nullptr;
}

WorldGraphResolver::ResolveResult WorldGraphResolver::ResolveEntryPoint() const {
    SceneHandlePassage* entry = graph->TryGetEntryPoint();
    // The own passage is null because no scene leads to the entry.
    return entry && entry->Handle() ? ResolveResult::Success(nullptr, entry->Handle(), entry) : ResolveResult::Fail();
}

WorldGraphResolver::ResolveResult WorldGraphResolver::ResolveGUID(std::string_view guid) const {
    SceneHandle* handle = FindHandle(guid);
    // A found scene comes without passages, so callers must expect null there. An unknown id falls
    // back to the entry, and the result fails only if that is missing too.
    return handle ? ResolveResult::Success(nullptr, handle, nullptr) : ResolveEntryPoint();
}

SceneHandle* WorldGraphResolver::TryGetHandleFromScenePath(std::string_view scenePath) const {
    for (const Ref<SceneHandle>& handle : allHandles) {
        if (handle->HasReference() && EqualsIgnoringCase(handle->Path(), scenePath)) return handle.Get();
    }
    return nullptr;
}

}  // namespace framework

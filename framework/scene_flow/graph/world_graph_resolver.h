#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/scene_flow/graph/world_graph.h"

namespace framework {

/// Answers questions about the order of a graph's scenes. What it cannot answer gives a failed result, not a failure.
class WorldGraphResolver {
public:
    struct ResolveResult {
        static ResolveResult Success(SceneHandlePassage* ownPassage, SceneHandle* connectedHandle,
                                     SceneHandlePassage* connectedPassage) {
            return {true, ownPassage, connectedHandle, connectedPassage};
        }
        static ResolveResult Fail() { return {}; }

        explicit operator bool() const { return status; }

        bool status = false;
        Ref<SceneHandlePassage> ownPassage;
        Ref<SceneHandle> connectedHandle;
        Ref<SceneHandlePassage> connectedPassage;
    };

    /// Two handles with one id are an `ArgumentFailure`.
    explicit WorldGraphResolver(const WorldGraph& graph);
    virtual ~WorldGraphResolver() = default;

    /// `startFrom` may be null, or a copy of one of the graph's handles.
    virtual ResolveResult ResolveNext(const SceneHandle* startFrom) const = 0;
    virtual ResolveResult ResolvePrevious(const SceneHandle* startFrom) const = 0;
    virtual ResolveResult ResolveEntryPoint() const;

    /// The scene of that id, or else the entry.
    ResolveResult ResolveGUID(std::string_view guid) const;
    /// The handle of a loaded scene's path, letter case aside; null when the graph has none.
    SceneHandle* TryGetHandleFromScenePath(std::string_view scenePath) const;
    const std::vector<Ref<SceneHandle>>& AllSceneHandles() const { return allHandles; }

protected:
    /// The graph's own handle of that id, or null.
    SceneHandle* FindHandle(std::string_view guid) const;

    Ref<const WorldGraph> graph;
    std::vector<Ref<SceneHandle>> allHandles;

private:
    std::map<std::string, Ref<SceneHandle>, std::less<>> _guids;
};

}  // namespace framework

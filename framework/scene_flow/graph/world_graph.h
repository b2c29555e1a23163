#pragma once

#include <vector>

#include "framework/scene_flow/graph/scene_handle.h"

namespace framework {

/// The order of scenes: a node for each, with connections to those that may follow, and an entry.
class WorldGraph : public Asset {
public:
    /// In content, a bare reference to a handle connects the two scenes' main passages.
    class Connection {
    public:
        static void Describe(TypeBuilder<Connection>& type);

        /// A passage of the node's own scene, and one of the target scene.
        SceneHandlePassage* From() const { return _from.Get(); }
        SceneHandlePassage* To() const { return _to.Get(); }

    private:
        friend class WorldGraph;

        Ref<SceneHandlePassage> _from;
        Ref<SceneHandlePassage> _to;
    };

    class Node {
    public:
        static void Describe(TypeBuilder<Node>& type);

        SceneHandle* Handle() const { return _sceneHandle.Get(); }
        const std::vector<Connection>& Connections() const { return _connections; }
        int ConnectionsCount() const { return static_cast<int>(_connections.size()); }
        const Connection& operator[](int index) const;

    private:
        friend class WorldGraph;

        Ref<SceneHandle> _sceneHandle;
        std::vector<Connection> _connections;
    };

    /// In content, a bare reference to the first scene's handle.
    struct EntryNode {
        static void Describe(TypeBuilder<EntryNode>& type);

        Ref<SceneHandlePassage> _connection;
    };

    static void Describe(TypeBuilder<WorldGraph>& type);

    bool ContainsNode(const SceneHandle& handle) const { return GetConnections(handle) != nullptr; }
    /// Null when the handle has no node.
    const std::vector<Connection>* GetConnections(const SceneHandle& handle) const;
    /// In node order, each once.
    std::vector<SceneHandle*> GetAllSceneHandles() const;
    /// The passage whose handle is the first scene, or null.
    SceneHandlePassage* TryGetEntryPoint() const { return _entryNode._connection.Get(); }
    bool ForceIncludeScenesToBuild() const { return _forceIncludeScenesToBuild; }

private:
    void IndexNodes();

    bool _forceIncludeScenesToBuild = true;
    EntryNode _entryNode;
    std::vector<Node> _nodes;
    /// The nodes that count: those with a handle that no earlier one has.
    std::vector<const Node*> _connectionsDictonary;
};

}  // namespace framework

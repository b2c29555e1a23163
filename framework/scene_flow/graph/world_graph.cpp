/*
 * Reads a graph of scenes from content and answers which connections a scene has. After loading,
 * IndexNodes picks the nodes that count and fills in missing source passages; the lookups then go
 * through that index and not through the raw node list.
 */
#include "framework/scene_flow/graph/world_graph.h"

#include "engine/base/log.h"

namespace framework {
namespace {

const RegisterTypes<WorldGraph> kTypes;

// May change the handle it reads, since MainPassage adds a passage to one that has none. A null
// handle gives a null passage.
Ref<SceneHandlePassage> ReadMainPassage(const DataNode& node, ReadContext& context) {
    Ref<SceneHandle> handle;
    ReadInto(handle, node, context);
    return handle ? &handle->MainPassage() : nullptr;
}

}  // namespace

void WorldGraph::Connection::Describe(TypeBuilder<Connection>& type) {
    type.Field("_from", &Connection::_from).Field("_to", &Connection::_to);
    // The shorthand sets the target alone; IndexNodes later fills the source, as only there is the
    // owning node known.
    type.Shorthand([](Connection& connection, const DataNode& node, ReadContext& context) {
        connection._to = ReadMainPassage(node, context);
    });
}

void WorldGraph::Node::Describe(TypeBuilder<Node>& type) {
    type.Field("_sceneHandle", &Node::_sceneHandle).Field("_connections", &Node::_connections);
}

const WorldGraph::Connection& WorldGraph::Node::operator[](int index) const {
    if (index < 0 || index >= ConnectionsCount()) throw RangeFailure("The node has no connection {}", index);
    return _connections[index];
}

void WorldGraph::EntryNode::Describe(TypeBuilder<EntryNode>& type) {
    type.Field("_connection", &EntryNode::_connection);
    type.Shorthand([](EntryNode& entry, const DataNode& node, ReadContext& context) {
        entry._connection = ReadMainPassage(node, context);
    });
}

void WorldGraph::Describe(TypeBuilder<WorldGraph>& type) {
    type.Field("_forceIncludeScenesToBuild", &WorldGraph::_forceIncludeScenesToBuild);
    type.Field("_entryNode", &WorldGraph::_entryNode);
    type.Field("_nodes", &WorldGraph::_nodes);
    type.AfterLoad(&WorldGraph::IndexNodes);
}

// Points into the node list, so the list must not grow or shrink afterwards without indexing
// again.
void WorldGraph::IndexNodes() {
    _connectionsDictonary.clear();
    for (Node& node : _nodes) {
        if (!node.Handle()) continue;
        // Looks in the index built so far, so the first node of a handle wins. A later one is
        // dropped with its connections, which are not merged into the first.
        if (ContainsNode(*node.Handle())) {
            Log::Info("There is duplicate entries of SceneHandle's in nodes list, they will be ignored");
            continue;
        }
        for (Connection& connection : node._connections) {
            // An explicit source passage is kept; only an empty one becomes the main passage of
            // the node's scene.
            if (!connection._from) connection._from = node.Handle()->MainPassage();
        }
        _connectionsDictonary.push_back(&node);
    }
}

// Handles match by address, so a copy with the same id is not found. A node without connections
// gives an empty list, which is different from null.
const std::vector<WorldGraph::Connection>* WorldGraph::GetConnections(const SceneHandle& handle) const {
    for (const Node* node : _connectionsDictonary) {
        if (node->Handle() == &handle) return &node->Connections();
    }
    return nullptr;
}

std::vector<SceneHandle*> WorldGraph::GetAllSceneHandles() const {
    std::vector<SceneHandle*> handles;
    for (const Node* node : _connectionsDictonary) {
        if (node->Handle()) handles.push_back(node->Handle());
    }
    return handles;
}

}  // namespace framework

/*
 * Builds the graph context that a level manager follows. Init stores the manager before it calls
 * the virtual Init, which reads the default graph from it.
 */
#include "framework/scene_flow/graph/world_graph_selector.h"

#include "framework/scene_flow/world_graph_manager.h"

namespace framework {

void WorldGraphSelector::Init(WorldGraphManager& manager) {
    graphManager = manager;
    Init();
}

void DefaultWorldGraphSelector::Init() {
    // Builds the resolver as well, so two scenes with one id fail here.
    _context.emplace(*graphManager->DefaultGraph());
}

const WorldGraphSelector::GraphContext& DefaultWorldGraphSelector::CurrentContext() const {
    if (!_context) throw NullFailure("The graph selector has not been started");
    return *_context;
}

}  // namespace framework

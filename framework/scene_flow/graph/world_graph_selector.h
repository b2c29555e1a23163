#pragma once

#include <optional>
#include <vector>

#include "framework/scene_flow/graph/linear_resolver.h"

namespace framework {

class WorldGraphManager;

/// Chooses which graph a level manager follows. The manager asks anew each time.
class WorldGraphSelector {
public:
    struct GraphContext {
        explicit GraphContext(WorldGraph& graph) : graph(graph), resolver(graph) {}

        Ref<WorldGraph> graph;
        LinearResolver resolver;
    };

    virtual ~WorldGraphSelector() = default;

    void Init(WorldGraphManager& manager);
    virtual const GraphContext& CurrentContext() const = 0;
    /// The graphs that it may choose beside the manager's own.
    virtual std::vector<WorldGraph*> GetAdditionalGraphs() const { return {}; }

protected:
    virtual void Init() = 0;

    Ref<WorldGraphManager> graphManager;
};

/// Always the manager's own graph.
class DefaultWorldGraphSelector final : public WorldGraphSelector {
public:
    const GraphContext& CurrentContext() const override;

private:
    void Init() override;

    std::optional<GraphContext> _context;
};

}  // namespace framework

#pragma once

#include <vector>

#include "engine/base/collections/ordered_map.h"
#include "engine/scene/component.h"
#include "game/fighters/rope/rope_agent.h"

namespace game {

class StaticRopeMesh;

/// Shows each rope end on a blade as a coil wound round its hub. The spinning and the cutting are up to the components
/// beside it.
class Saw : public Component, public IRopeAgent {
public:
    static void Describe(TypeBuilder<Saw>& type);

    game::ConnectionConfig ConnectionConfig() const override { return {false, 1}; }
    void RegisterRope(Rope& rope, const Connection& connection, const ConnectedPoint& point) override;
    void UnregisterRope(Rope& rope, const Connection& connection, const ConnectedPoint& point) override;

private:
    /// The coil, unless the rope's skin has its own. With none, the end shows its anchor.
    Ref<StaticRopeMesh> _rotationRopeMesh;
    /// The hub, which turns about its x axis.
    Ref<SceneObject> _rotationalGumModelsParent;

    OrderedMap<Ref<Rope>, std::vector<Ref<StaticRopeMesh>>> _ropes;
};

}  // namespace game

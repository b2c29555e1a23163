#pragma once

#include <vector>

#include "framework/scene_flow/graph/world_graph_resolver.h"

namespace framework {

/// The scene after another is the target of its first connection; further connections are never followed.
class LinearResolver final : public WorldGraphResolver {
public:
    /// The scenes from the entry on, found one at a time as a loop asks for them. It borrows its resolver.
    class Walk {
    public:
        Walk(const LinearResolver& resolver, bool allowInfiniteCollection);

        SceneHandle& operator*() const { return *_current; }
        void operator++();
        bool operator==(std::default_sentinel_t) const { return !_current; }

        Walk begin() const { return *this; }
        std::default_sentinel_t end() const { return {}; }

    private:
        const LinearResolver* _resolver;
        bool _infinite;
        Ref<SceneHandle> _current;
        std::vector<Ref<SceneHandle>> _met;
    };

    using WorldGraphResolver::WorldGraphResolver;

    ResolveResult ResolveNext(const SceneHandle* startFrom) const override;
    /// The scene that the walk from the entry meets just before `startFrom`.
    ResolveResult ResolvePrevious(const SceneHandle* startFrom) const override;

    /// Unless it may be infinite, the walk ends before a scene that it has met already.
    Walk CollectScenes(bool allowInfiniteCollection) const { return {*this, allowInfiniteCollection}; }
    /// The finite walk of a graph, as a list.
    static std::vector<SceneHandle*> CollectScenes(const WorldGraph& graph);
};

}  // namespace framework

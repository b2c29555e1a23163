/*
 * Turns a graph into a single line of scenes by following the first connection of each node. Walk
 * holds the current scene and steps with ResolveNext; ResolvePrevious and the static CollectScenes
 * are both loops over such a walk.
 */
#include "framework/scene_flow/graph/linear_resolver.h"

#include <algorithm>

namespace framework {

// Without a valid entry the handle is null, and the walk is over before its first scene.
LinearResolver::Walk::Walk(const LinearResolver& resolver, bool allowInfiniteCollection)
    : _resolver(&resolver),
      _infinite(allowInfiniteCollection),
      _current(resolver.ResolveEntryPoint().connectedHandle) {}

// With A to B to C and back to B, a finite walk gives A, B, C and stops, since B is in the met
// list. An infinite walk leaves that list empty and goes round for as long as its caller lets it.
void LinearResolver::Walk::operator++() {
    if (!_infinite) _met.push_back(_current);
    _current = _resolver->ResolveNext(_current.Get()).connectedHandle;
    if (std::ranges::find(_met, _current) != _met.end()) _current = nullptr;
}

// The id is first mapped to the graph's own handle, because GetConnections compares addresses and
// would not know a copy. If the first connection has no target the result fails, even when a
// second one has.
LinearResolver::ResolveResult LinearResolver::ResolveNext(const SceneHandle* startFrom) const {
    const SceneHandle* start = startFrom ? FindHandle(startFrom->GUID()) : nullptr;
    const std::vector<WorldGraph::Connection>* connections = start ? graph->GetConnections(*start) : nullptr;
    if (!connections || connections->empty()) return ResolveResult::Fail();

    const WorldGraph::Connection& first = connections->front();
    if (!first.To() || !first.To()->Handle()) return ResolveResult::Fail();
    return ResolveResult::Success(first.From(), first.To()->Handle(), first.To());
}

LinearResolver::ResolveResult LinearResolver::ResolvePrevious(const SceneHandle* startFrom) const {
    const SceneHandle* start = startFrom ? FindHandle(startFrom->GUID()) : nullptr;
    const SceneHandle* previous = nullptr;
    size_t examined = 0;
    // The walk may go round, so that an entry inside a loop has a previous scene: for A to B to A,
    // the one before A is B. The count lets one scene more than the graph has be examined, here
    // three, which is just enough to meet A again.
    for (const SceneHandle& scene : CollectScenes(true)) {
        if (!start || ++examined > allHandles.size() + 1) break;
        if (&scene == start && previous) {
            // The step forward is resolved again and its ends are swapped: the passage it arrives
            // at becomes the own one, and the passage it leaves by becomes the connected one.
            const ResolveResult forward = ResolveNext(previous);
            return ResolveResult::Success(forward.connectedPassage.Get(), forward.ownPassage->Handle(),
                                          forward.ownPassage.Get());
        }
        previous = &scene;
    }
    return ResolveResult::Fail();
}

// The resolver lives only for this call, but the pointers lead to the handles themselves and do
// not depend on it.
std::vector<SceneHandle*> LinearResolver::CollectScenes(const WorldGraph& graph) {
    const LinearResolver resolver(graph);
    std::vector<SceneHandle*> scenes;
    for (SceneHandle& scene : resolver.CollectScenes(false)) scenes.push_back(&scene);
    return scenes;
}

}  // namespace framework

/*
 * Drives components through creation, enabling, start, disabling and destruction. A change to an
 * object first updates the active flags of its tree and gathers the affected components in a
 * Batch, then refreshes each one against its current state. Newly enabled components wait in a
 * queue until StartPending puts them on the hook lists and runs OnStart. Destruction goes through
 * the same refresh, so a running component is disabled before its last hook.
 */
#include "engine/scene/lifecycle/lifecycle.h"

#include <algorithm>

#include "engine/base/run_scoped.h"

namespace engine {
namespace {

RunScoped<Lifecycle> lifecycle;

}  // namespace

// Batches must end in the reverse order of their creation, since the destructor cuts the buffer
// back to where its own stretch began.
class Lifecycle::Batch {
public:
    explicit Batch(std::vector<Ranked>& scratch) : _scratch(scratch), _start(scratch.size()) {}
    ~Batch() { _scratch.resize(_start); }

    void push_back(Component* component) {
        // The position in the buffer serves as arrival, so equal execution orders keep the order
        // of collection.
        _scratch.push_back({component, component->Type().executionOrder, _scratch.size()});
    }

    void SortByExecutionOrder() {
        const auto rank = [](const Ranked& entry) { return std::pair(entry.order, entry.arrival); };
        const std::span entries = std::span(_scratch).subspan(_start);
        if (!std::ranges::is_sorted(entries, {}, rank)) std::ranges::sort(entries, {}, rank);
    }

    template <class Action>
    void ForEach(const Action& action) {
        // Goes by index because a nested batch may reallocate the buffer. Nested batches are gone
        // when the action returns, so the size is again the end of this stretch.
        for (size_t i = _start; i < _scratch.size(); ++i) action(*_scratch[i].component);
    }

private:
    std::vector<Ranked>& _scratch;
    size_t _start;
};

Lifecycle::Lifecycle() {
    for (int hook = 0; hook < static_cast<int>(Hook::Count); ++hook) _hookLists.emplace_back(static_cast<Hook>(hook));
}

Lifecycle& Lifecycle::Current() {
    return *lifecycle;
}

void Lifecycle::Invoke(Component& component, Notification hook) {
    try {
        (component.*hook)();
    } catch (const std::exception&) {
        LogHookFailure(component);
    }
}

bool Lifecycle::ShouldBeActive(const SceneObject& object) {
    // A root is active only in a scene, which keeps templates, having none, from running hooks.
    return object._activeSelf && !object._beingDestroyed &&
           (object._parent ? object._parent->_active : !!object._scene);
}

void Lifecycle::SetActiveFlags(SceneObject& object, bool active, Batch& affected) {
    // An unchanged flag means that nothing below changes either, so the branch is left alone.
    if (object._active == active) return;
    // Set before the children are visited, because ShouldBeActive reads the parent's flag.
    object._active = active;
    for (Component* component : object._components) affected.push_back(component);
    for (SceneObject* child : object._children) SetActiveFlags(*child, ShouldBeActive(*child), affected);
}

void Lifecycle::Refresh(SceneObject& object) {
    Batch affected(_scratch);
    SetActiveFlags(object, ShouldBeActive(object), affected);
    if (object._active) {
        affected.SortByExecutionOrder();
    } else {
        // All routines in the tree stop before the first OnDisable runs.
        affected.ForEach([](Component& component) { component.StopAllRoutines(); });
    }
    RefreshAll(affected);
}

void Lifecycle::Admit(SceneObject& contents, Scene& scene) {
    Batch affected(_scratch);
    // Walks a copy of the list, because Link takes each root away from the children of `contents`.
    for (SceneObject* root : contents.Children().ToVector()) {
        root->Link(nullptr, &scene);
        SetActiveFlags(*root, ShouldBeActive(*root), affected);
    }
    // The children have moved out by now, so this retires only `contents` and its own components,
    // before any hook runs.
    RetireTree(contents);
    affected.SortByExecutionOrder();
    RefreshAll(affected);
}

void Lifecycle::RefreshAll(Batch& batch) {
    batch.ForEach([this](Component& component) { Refresh(component); });
}

void Lifecycle::Refresh(Component& component) {
    // Evaluated anew after OnCreate, which may have deactivated or destroyed the component.
    // OnCreate does not depend on `_enabled`; OnEnable does.
    const auto isLive = [&] { return component._node->_active && !component._destroyed; };
    if (isLive() && !component._created) {
        component._created = true;
        Invoke(component, &Component::OnCreate);
    }
    const bool shouldRun = isLive() && component._enabled;
    if (shouldRun && !component._running) Enable(component);
    if (!shouldRun && component._running) Disable(component);
}

void Lifecycle::Enable(Component& component) {
    // Set before the hook, so that a refresh from inside OnEnable does not enable it twice.
    component._running = true;
    if (component._started) {
        SetOnHookLists(component, true);
    } else {
        // Until it has started it is on no hook list, so no walk reaches it before OnStart.
        _unstarted.emplace_back(component);
    }
    Invoke(component, &Component::OnEnable);
}

void Lifecycle::Disable(Component& component) {
    component._running = false;
    SetOnHookLists(component, false);
    Invoke(component, &Component::OnDisable);
}

void Lifecycle::SetOnHookLists(Component& component, bool listed) {
    // Lets Disable ask for removal even when the component never started and is on no list.
    if (std::exchange(component._onHookLists, listed) == listed) return;
    for (size_t hook = 0; hook < _hookLists.size(); ++hook) {
        // Bit n stands for hook n: a value of binary 101 joins lists 0 and 2.
        if ((component.Type().hooks >> hook & 1) == 0) continue;
        listed ? _hookLists[hook].Add(component) : _hookLists[hook].Remove(component);
    }
}

void Lifecycle::StartPending() {
    // Runs again while OnStart hooks enable further components. The queue is emptied before the
    // hooks, so those land in the next round.
    while (!_unstarted.empty()) {
        Batch batch(_scratch);
        for (const Ref<Component>& component : _unstarted) {
            if (component) batch.push_back(component.Get());
        }
        _unstarted.clear();
        batch.SortByExecutionOrder();
        batch.ForEach([this](Component& component) {
            // One that was disabled meanwhile stays unstarted and is queued again when next
            // enabled. One queued twice, by switching off and on, starts once.
            if (!component._running || std::exchange(component._started, true)) return;
            SetOnHookLists(component, true);
            Invoke(component, &Component::OnStart);
        });
    }
}

void Lifecycle::TidyHookLists() {
    for (HookList& list : _hookLists) list.Tidy();
}

void Lifecycle::Notify(SceneObject& object, Notification notification) {
    for (Component& component : object.Components()) {
        if (object._active && component._created && !component._destroyed) Invoke(component, notification);
    }
}

void Lifecycle::NotifyTree(SceneObject& object, Notification notification) {
    if (!object._active) return;
    Batch batch(_scratch);
    object.CollectComponentsInChildren<Component>(batch);
    batch.ForEach([notification](Component& component) {
        // Checked again for each component, as an earlier hook in the batch may have changed its
        // state.
        if (component._node->_active && component._created && !component._destroyed) Invoke(component, notification);
    });
}

void Lifecycle::Finish(Component& component) {
    // With the flag set first, Refresh no longer sees the component as live: it gets OnDisable if
    // it was running, but no late OnCreate.
    if (std::exchange(component._destroyed, true)) return;
    component.StopAllRoutines();
    Refresh(component);
    // A component that was never created gets no OnDestroy.
    if (component._created) Invoke(component, &Component::OnDestroy);
}

void Lifecycle::DestroyComponent(Component& component) {
    Finish(component);
    std::erase(component._node->_components, &component);
    ObjectStore::Current().Retire(component);
}

void Lifecycle::DestroyTrees(const std::vector<SceneObject*>& roots) {
    for (SceneObject* root : roots) {
        // Makes the tree inactive whatever its own switch says, so its running components are
        // disabled before the first OnDestroy.
        root->_beingDestroyed = true;
        Refresh(*root);
    }
    // Until a pass finds nothing new: a hook may move more objects into the trees.
    for (bool finishedAny = true; std::exchange(finishedAny, false);) {
        Batch batch(_scratch);
        for (SceneObject* root : roots) root->CollectComponentsInChildren<Component>(batch, Search::IncludeInactive);
        batch.ForEach([&](Component& component) {
            finishedAny |= !component._destroyed;
            // An earlier hook may have rescued its object, as a pool does with its elements.
            if (IsDoomed(*component._node)) Finish(component);
        });
    }
    for (SceneObject* root : roots) {
        SceneObject* parent = root->_parent;
        // Unlinked before it is retired, so the parent no longer lists the object when it is told
        // of the change.
        root->Link(nullptr, nullptr);
        RetireTree(*root);
        if (parent) Notify(*parent, &Component::OnChildrenChanged);
    }
}

bool Lifecycle::IsDoomed(const SceneObject& object) {
    // Climbs the current parents, so an object moved out of the doomed tree is spared.
    return object._beingDestroyed || (object._parent && IsDoomed(*object._parent));
}

// Runs no hooks; the memory stays until FinishDestruction frees what is retired.
void Lifecycle::RetireTree(SceneObject& object) {
    ObjectStore& store = ObjectStore::Current();
    for (Component* component : object._components) store.Retire(*component);
    for (SceneObject* child : object._children) RetireTree(*child);
    store.Retire(object);
}

}  // namespace engine

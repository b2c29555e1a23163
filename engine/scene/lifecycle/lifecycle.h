#pragma once

#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/lifecycle/hook_list.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Takes components through their hooks, from creation to destruction. Only the scene model and the engine use it.
/// Any hook may change anything, so each step looks afresh at what a component is due; memory is not freed meanwhile.
class Lifecycle {
public:
    using Notification = void (Component::*)();

    Lifecycle();
    static Lifecycle& Current();

    /// Brings an object's tree, or one component, in line with its switches.
    void Refresh(SceneObject& object);
    void Refresh(Component& component);
    /// Makes the children of the template `contents` roots of `scene`, activates them together and ends `contents`.
    void Admit(SceneObject& contents, Scene& scene);

    /// Runs `OnStart` for what is new, including what those hooks add.
    void StartPending();
    /// Calls `call(component)` on everything that has the hook, after starting what is new.
    template <class Call>
    void Dispatch(Hook hook, const Call& call) {
        StartPending();
        _hookLists[static_cast<size_t>(hook)].Walk(call);
    }
    /// Once a frame, so that the lists that are seldom walked do not grow.
    void TidyHookLists();

    /// To the created components of an active object, or of its whole tree.
    static void Notify(SceneObject& object, Notification notification);
    void NotifyTree(SceneObject& object, Notification notification);

    /// Runs the last hooks and retires the objects, inside the call.
    void DestroyTrees(const std::vector<SceneObject*>& roots);
    void DestroyComponent(Component& component);

private:
    /// A stretch at the end of `_scratch`, so that nested walks share one buffer.
    class Batch;

    static bool ShouldBeActive(const SceneObject& object);
    static void SetActiveFlags(SceneObject& object, bool active, Batch& affected);
    static void Invoke(Component& component, Notification hook);
    static bool IsDoomed(const SceneObject& object);
    static void RetireTree(SceneObject& object);
    void RefreshAll(Batch& batch);
    void Enable(Component& component);
    void Disable(Component& component);
    void SetOnHookLists(Component& component, bool listed);
    void Finish(Component& component);

    struct Ranked {
        Component* component;
        int order;
        size_t arrival;
    };

    std::vector<HookList> _hookLists;
    std::vector<Ref<Component>> _unstarted;
    std::vector<Ranked> _scratch;
};

}  // namespace engine

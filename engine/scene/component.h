#pragma once

#include <array>
#include <concepts>
#include <cstdint>

#include "engine/scene/routines/routine.h"
#include "engine/types/describe.h"

namespace engine {

class SceneObject;

/// The hooks that are called from lists. A component is only on the lists of those that its type overrides.
enum class Hook { PhysicsStep, Frame, LateFrame, Pause, Focus, Quit, Count };

/// Behaviour attached to a scene object. Constructors only set defaults: work starts in the hooks.
/// A failure in a hook is logged, and the frame goes on.
class Component : public Object {
public:
    using ImpliedBase = Component;
    static void Describe(TypeBuilder<Component>& type);

    /// The object that the component is on, for all its life.
    SceneObject& Node() const { return *_node; }
    const std::string& Name() const override;

    /// The component's own switch, and whether that is on while its object is active.
    bool IsEnabled() const { return _enabled; }
    bool IsActiveAndEnabled() const { return _running; }
    void SetEnabled(bool enabled);

    /// Runs `routine` up to its first wait. It ends when the object is deactivated or the component destroyed;
    /// disabling the component leaves it running. On an inactive object nothing starts and an error is logged.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Once, when the object is first active, also if the component is disabled. All fields are filled by then.
    virtual void OnCreate() {}
    /// Whenever the component becomes enabled on an active object.
    virtual void OnEnable() {}
    /// Once, while enabled, before its first physics step or frame.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    /// After animation.
    virtual void OnLateFrame() {}
    /// Follows every `OnEnable`, at the latest before `OnDestroy`.
    virtual void OnDisable() {}
    /// Only if `OnCreate` ran.
    virtual void OnDestroy() {}

    /// While the object is active: its parent, or that of an object above it, changes.
    virtual void OnBeforeParentChanged() {}
    virtual void OnParentChanged() {}
    /// While the object is active: a child came, went or changed its place among the siblings.
    virtual void OnChildrenChanged() {}
    virtual void OnLayerChanged() {}

    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    /// Before anything is destroyed at the end of the run.
    virtual void OnQuit() {}

    /// For `TypeInfo::hooks`. A method that `T` has not overridden is still a member of `Component`.
    template <class T>
    static constexpr uint32_t OverriddenHooks() {
        using Plain = void (Component::*)();
        using WithFlag = void (Component::*)(bool);
        constexpr bool physicsStep = requires {
            { &T::OnPhysicsStep } -> std::same_as<Plain>;
        };
        constexpr bool frame = requires {
            { &T::OnFrame } -> std::same_as<Plain>;
        };
        constexpr bool lateFrame = requires {
            { &T::OnLateFrame } -> std::same_as<Plain>;
        };
        constexpr bool pause = requires {
            { &T::OnPause } -> std::same_as<WithFlag>;
        };
        constexpr bool focus = requires {
            { &T::OnFocus } -> std::same_as<WithFlag>;
        };
        constexpr bool quit = requires {
            { &T::OnQuit } -> std::same_as<Plain>;
        };
        constexpr bool inherited[] = {physicsStep, frame, lateFrame, pause, focus, quit};
        static_assert(std::size(inherited) == static_cast<size_t>(Hook::Count), "one for each hook, in order");
        uint32_t hooks = 0;
        for (size_t hook = 0; hook < std::size(inherited); ++hook) hooks |= uint32_t{!inherited[hook]} << hook;
        return hooks;
    }

private:
    friend class HookList;
    friend class Lifecycle;
    friend class SceneObject;

    SceneObject* _node = nullptr;
    bool _enabled = true;
    bool _created = false;
    /// Between `OnEnable` and `OnDisable`.
    bool _running = false;
    bool _started = false;
    bool _onHookLists = false;
    bool _destroyed = false;
    bool _mayHaveRoutines = false;
    std::array<uint32_t, static_cast<size_t>(Hook::Count)> _hookListIndices = {};
};

}  // namespace engine

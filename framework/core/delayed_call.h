#pragma once

#include <functional>

#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "framework/framework.h"

namespace framework {

/// Runs an action later, as a routine. A call cannot be cancelled, but it ends with its host: when that is destroyed or
/// its object deactivated, the action never runs. So the action may capture the host:
///
///     DelayedCall::WaitForSeconds(this, 2, [this] { Open(); });
///
/// Without a host the call outlasts deactivation and scenes, and the action names the object that it lives by:
///
///     DelayedCall::WaitForSeconds(2, {this, &Door::Open});
class DelayedCall {
public:
    using Action = std::function<void()>;

    /// Hosts the calls that have no host of their own, on the persistent object "delayed_calls".
    class Engine : public Component {};

    static void WaitForFrame(const Ref<Component>& host, Action action);
    /// With no frames to wait, the action runs inside the call.
    static void WaitForFrames(const Ref<Component>& host, int frames, Action action);
    /// After this frame has been drawn.
    static void WaitEndOfFrame(const Ref<Component>& host, Action action);
    /// In scaled time.
    static void WaitForSeconds(const Ref<Component>& host, float seconds, Action action);

    static void WaitForFrame(Callback<> action) { WaitForFrame(SharedHost(), action); }
    static void WaitForFrames(int frames, Callback<> action) { WaitForFrames(SharedHost(), frames, action); }
    static void WaitEndOfFrame(Callback<> action) { WaitEndOfFrame(SharedHost(), action); }
    static void WaitForSeconds(float seconds, Callback<> action) { WaitForSeconds(SharedHost(), seconds, action); }

    /// After one wait on `instruction`, which is anything that a routine can await.
    template <class Instruction = NextFrame>
    static void CustomInstruction(const Ref<Component>& host, Action action, Instruction instruction = {}) {
        host->StartRoutine(RunAfter(std::move(instruction), std::move(action)));
    }

private:
    static Engine& SharedHost();

    template <class Instruction>
    static Routine RunAfter(Instruction instruction, Action action) {
        co_await instruction;
        action();
    }
};

}  // namespace framework

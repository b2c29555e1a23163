/*
 * Turns each kind of delay into a routine started on a host component. Most go through
 * CustomInstruction with a different thing to await, while a wait of several frames has its own
 * loop. Calls without a host share one component, made on demand.
 */
#include "framework/core/delayed_call.h"

#include "engine/base/run_scoped.h"
#include "framework/core/services/persistent_object.h"

namespace framework {
namespace {

Routine RunAfterFrames(int frames, DelayedCall::Action action) {
    for (int waited = 0; waited < frames; ++waited) co_await NextFrame{};
    action();
}

}  // namespace

void DelayedCall::WaitForFrame(const Ref<Component>& host, Action action) {
    CustomInstruction(host, std::move(action));
}

void DelayedCall::WaitForFrames(const Ref<Component>& host, int frames, Action action) {
    host->StartRoutine(RunAfterFrames(frames, std::move(action)));
}

void DelayedCall::WaitEndOfFrame(const Ref<Component>& host, Action action) {
    CustomInstruction(host, std::move(action), EndOfFrame{});
}

void DelayedCall::WaitForSeconds(const Ref<Component>& host, float seconds, Action action) {
    CustomInstruction(host, std::move(action), Seconds{seconds});
}

DelayedCall::Engine& DelayedCall::SharedHost() {
    static RunScoped<Ref<Engine>> _engine;
    // The reference is empty on first use, so the host is created then and reused by later calls.
    if (!*_engine) *_engine = CreatePersistentObject("delayed_calls").AddComponent<Engine>();
    return **_engine;
}

}  // namespace framework

/*
 * Gives components their enabled switch and their routines, leaving the effects of the switch to
 * Lifecycle and the running of routines to RoutineScheduler.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/lifecycle/lifecycle.h"
#include "engine/scene/routines/routine_scheduler.h"

namespace engine {
namespace {

const RegisterTypes<Object, Component, Asset> kTypes;

}  // namespace

void Component::Describe(TypeBuilder<Component>& type) {
    type.Base<Object>();
    type.Field("enabled", &Component::_enabled);
    type.Method("SetEnabled", &Component::SetEnabled);
}

const std::string& Component::Name() const {
    return _node->Name();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Lifecycle::Current().Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_node->IsActive() || _destroyed) {
        Log::Error("A routine of {} was not started because its object is inactive", ToString());
        return {};
    }
    // Set before the start, since the routine runs at once up to its first wait and may call
    // StopAllRoutines there.
    _mayHaveRoutines = true;
    return RoutineScheduler::Current().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    // A component that has started no routine since the last call skips the scheduler.
    if (std::exchange(_mayHaveRoutines, false)) RoutineScheduler::Current().EndAllOf(*this);
}

}  // namespace engine

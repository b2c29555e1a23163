/*
 * Builds the run's engines at start-up and finds them by update type. A hook runs
 * InitRuntimeEngines before the first scene; it reads the capacities from the settings and fills
 * the shared map through CreateEngine. GetEngine and StopAllTweens then work from that map, so a
 * lookup before the hook has run fails.
 */
#include "framework/tweening/engines/tween_engines.h"

#include "engine/scene/startup_hook.h"
#include "framework/core/services/persistent_object.h"
#include "framework/tweening/engines/segmented_engine.h"
#include "framework/tweening/engines/slot_engines.h"
#include "framework/tweening/engines/tweening_project_settings.h"

namespace framework {
namespace {

const RegisterTypes<TweeningProjectSettings> kTypes;
const StartupHook kStartEngines{LoadPhase::BeforeFirstScene, &TweenEngines::InitRuntimeEngines};

}  // namespace

void TweeningProjectSettings::Describe(TypeBuilder<TweeningProjectSettings>& type) {
    type.Field("UpdateCapacity", &TweeningProjectSettings::UpdateCapacity);
    type.Field("FixedCapacity", &TweeningProjectSettings::FixedCapacity);
    type.Field("LateCapacity", &TweeningProjectSettings::LateCapacity);
    type.Field("SegmentedCapacity", &TweeningProjectSettings::SegmentedCapacity);
    type.Field("SegmentSize", &TweeningProjectSettings::SegmentSize);
}

void TweenEngines::InitRuntimeEngines() {
    _updateTypeToEngine->clear();
    const TweeningProjectSettings& settings = TweeningProjectSettings::Require();
    SceneObject& object = CreatePersistentObject("tween_engine");
    CreateEngine<FrameEngine>(object, settings.UpdateCapacity);
    CreateEngine<PhysicsStepEngine>(object, settings.FixedCapacity);
    CreateEngine<LateFrameEngine>(object, settings.LateCapacity);
    // This capacity counts segments, not tweens: the defaults give 100 segments of 50 tweens, room
    // for 5000.
    CreateEngine<SegmentedEngine>(object, settings.SegmentedCapacity);
}

ITweenEngine& TweenEngines::GetEngine(UpdateType updateType) {
    const auto found = _updateTypeToEngine->find(updateType);
    // An entry can outlast its engine: the Ref in it turns empty once the component is gone, and
    // that counts as not running.
    if (found == _updateTypeToEngine->end() || !found->second) {
        throw NullFailure("The tween engine \"{}\" is not running", EnumName(updateType));
    }
    return *found->second;
}

void TweenEngines::StopAllTweens(bool invokeCallbacks) {
    for (const auto& [updateType, tweenEngine] : *_updateTypeToEngine) tweenEngine->StopAll(invokeCallbacks);
}

}  // namespace framework

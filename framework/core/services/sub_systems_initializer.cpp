/*
 * Takes the listed services through initialisation, reference set-up and shutdown. The first step
 * walks the settings directly, while the later two use the list that the updater copies in its
 * Init.
 */
#include "framework/core/services/sub_systems_initializer.h"

#include "engine/base/log.h"
#include "engine/scene/startup_hook.h"
#include "framework/core/services/persistent_object.h"
#include "framework/core/services/sub_systems_project_settings.h"

namespace framework {
namespace {

const RegisterTypes<SubSystemsProjectSettings> kTypes;
const StartupHook kInitialize{LoadPhase::BeforeFirstScene, &SubSystemsInitializer::InitializeSubsystems};
const StartupHook kSpawn{LoadPhase::AfterFirstScene, &SubSystemsInitializer::SpawnInstance};

}  // namespace

void SubSystemsInitializer::InitializeSubsystems() {
    int index = 0;
    for (const Ref<SubSystem>& service : SubSystemsProjectSettings::Require()) {
        // The index counts from zero: a null third entry is reported as 2, after two services have
        // been initialised.
        if (!service) throw NullFailure("SubSystem at index {0} is null! Check your project settings.", index);
        service->Init();
        ++index;
    }
}

void SubSystemsInitializer::SpawnInstance() {
    CreatePersistentObject("subsystems_updater").AddComponent<Updater>().Init();
}

void SubSystemsInitializer::Updater::Init() {
    // For entries A, B, null, C the updater keeps A and B, the same ones that InitializeSubsystems
    // reached.
    const SubSystemsProjectSettings& settings = SubSystemsProjectSettings::Require();
    // What follows a missing entry was never initialised, and shutting it down could write its blank state to disk.
    _subSystems.assign(settings.begin(), std::find(settings.begin(), settings.end(), nullptr));
    for (const Ref<SubSystem>& service : _subSystems) service->SetupRefrences(*this);
}

void SubSystemsInitializer::Updater::OnDestroy() {
    // Shutdown is not reversed, so a service cannot count on those listed before it still being
    // up.
    for (const Ref<SubSystem>& service : _subSystems) Guarded([&] { service->Destory(); });
}

}  // namespace framework

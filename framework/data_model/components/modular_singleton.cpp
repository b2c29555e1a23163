/*
 * The first instance created writes itself into the `_identifier` property. A later one finds it
 * taken and destroys its own object, without raising `_onInitialize`.
 */
#include "framework/data_model/components/modular_singleton.h"

#include "engine/scene/destroy.h"
#include "engine/scene/scene_object.h"

namespace framework {
namespace {

const RegisterTypes<ModularSingleton> kTypes;

}  // namespace

void ModularSingleton::Describe(TypeBuilder<ModularSingleton>& type) {
    type.Field("_persistent", &ModularSingleton::_persistent);
    type.Field("_identifier", &ModularSingleton::_identifier);
    type.Field("_onInitialize", &ModularSingleton::_onInitialize);
}

void ModularSingleton::OnCreate() {
    if (_identifier.Value()) return Destroy(Node());
    _identifier.SetValue(this);
    if (_persistent) Node().KeepAcrossScenes();
    _onInitialize.Raise();
}

void ModularSingleton::OnDestroy() {
    // A rejected duplicate comes through here too, and the comparison keeps it from clearing the
    // real instance's entry.
    if (_identifier.HasReference() && _identifier.Value() == this) _identifier.SetValue(nullptr);
}

}  // namespace framework

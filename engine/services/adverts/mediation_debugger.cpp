/*
 * Rewrites the label each frame from `LocalMediation::StateAsText`, polling instead of listening
 * for changes. `Close` destroys the screen's object, after which `ShowDebugger` can open a new
 * one.
 */
#include "engine/services/adverts/mediation_debugger.h"

#include "engine/scene/destroy.h"
#include "engine/services/local_services.h"

namespace engine {
namespace {

const RegisterTypes<MediationDebugger> kTypes;

}  // namespace

void MediationDebugger::Describe(TypeBuilder<MediationDebugger>& type) {
    type.Field("text", &MediationDebugger::_text);
    type.Method("Close", &MediationDebugger::Close);
}

void MediationDebugger::Close() {
    Destroy(Node());
}

void MediationDebugger::OnFrame() {
    _text->SetText(LocalServices::Current().mediation.StateAsText());
}

}  // namespace engine

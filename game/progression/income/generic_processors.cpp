/*
 * Turns two class-wide events into payments: while a rule is started, each event hands the rule to
 * its observer, which pays and queues a popup.
 */
#include "game/progression/income/generic_processors.h"

#include "game/fighters/equipment/detachable_equipment.h"
#include "game/fighters/hostage/hostage.h"
#include "game/progression/income/income_processors_observer.h"

namespace game {
namespace {
const RegisterTypes<CharacterEquipmetProcessor, HostageProcessor> kTypes;
}

void CharacterEquipmetProcessor::Init() {
    // The callback needs `Observer()`, so start the rule through `Init(observer)`, which sets it
    // first.
    DetachableEquipment::sDetached->Subscribe(
        this, [this](DetachableEquipment&, const ConnectedPoint&) { Observer()->ResolveGenericProcessor(*this); });
}

// The callback holds `this`, so it must go before the rule does.
void CharacterEquipmetProcessor::Destroy() {
    DetachableEquipment::sDetached->UnsubscribeAll(this);
}

void HostageProcessor::Init() {
    Hostage::sSaved->Subscribe(this, [this](Hostage&) { Observer()->ResolveGenericProcessor(*this); });
}

void HostageProcessor::Destroy() {
    Hostage::sSaved->UnsubscribeAll(this);
}

}  // namespace game

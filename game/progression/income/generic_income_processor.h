#pragma once

#include <string>

#include "game/fighters/damage/damage.h"
#include "game/game.h"

namespace game {

class IncomeProcessorsObserver;

/// One income rule: how much it pays and what its popup says. The observer starts and stops it.
class GenericIncomeProcessor : public Trackable {
public:
    static void Describe(TypeBuilder<GenericIncomeProcessor>& type);

    int Income() const { return _income; }
    const std::string& PopupText() const { return _popupText; }
    IncomeProcessorsObserver* Observer() const { return _observer; }

    void Init(IncomeProcessorsObserver& observer) {
        _observer = &observer;
        Init();
    }

    virtual void Init() = 0;
    virtual void Destroy() = 0;

private:
    int _income = 0;
    std::string _popupText;
    IncomeProcessorsObserver* _observer = nullptr;
};

/// A rule that judges each accepted hit on a character.
class DamageProcessor : public GenericIncomeProcessor {
public:
    struct ResolveResult {
        ResolveResult(bool dropResolvingChain, bool successful, DamageProcessor& processor)
            : Successful(successful), DropResolvingChain(dropResolvingChain), Processor(&processor) {}

        /// The rule pays for this hit.
        bool Successful;
        /// No later rule is asked about this hit.
        bool DropResolvingChain;
        DamageProcessor* Processor;
        /// The rule's popup takes in the popups of the rules before it.
        bool OverridePopupChain = false;
    };

    static void Describe(TypeBuilder<DamageProcessor>& type) { type.Base<GenericIncomeProcessor>(); }

    void Init() override {}
    void Destroy() override {}
    virtual ResolveResult Resolve(const DamageResult& result) = 0;

    bool TriggerPopup() const { return true; }
};

}  // namespace game

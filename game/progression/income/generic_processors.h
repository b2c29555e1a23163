#pragma once

#include "game/progression/income/generic_income_processor.h"

namespace game {

/// Pays for each piece of equipment knocked off a character.
class CharacterEquipmetProcessor final : public GenericIncomeProcessor {
public:
    static void Describe(TypeBuilder<CharacterEquipmetProcessor>& type) { type.Base<GenericIncomeProcessor>(); }
    void Init() override;
    void Destroy() override;
};

/// Pays for each hostage freed.
class HostageProcessor final : public GenericIncomeProcessor {
public:
    static void Describe(TypeBuilder<HostageProcessor>& type) { type.Base<GenericIncomeProcessor>(); }
    void Init() override;
    void Destroy() override;
};

}  // namespace game

/*
 * Registers the authored fields of an income rule; `_observer` is left to `Init`.
 */
#include "game/progression/income/generic_income_processor.h"

namespace game {

void GenericIncomeProcessor::Describe(TypeBuilder<GenericIncomeProcessor>& type) {
    type.Field("_income", &GenericIncomeProcessor::_income).Field("_popupText", &GenericIncomeProcessor::_popupText);
}

}  // namespace game

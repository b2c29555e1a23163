#pragma once

#include <span>
#include <string>

#include "game/progression/income/generic_income_processor.h"

namespace game {

/// One payment as the play screen shows it: the rule's text, then the amount.
struct PopupData {
    PopupData(std::string prefix, int income) : Prefix(std::move(prefix)), Income(income) {}
    explicit PopupData(const GenericIncomeProcessor& processor)
        : PopupData(processor.PopupText(), processor.Income()) {}

    /// The last popup's text with the sum of all their amounts. The sum stops at the ends of int rather than wrap.
    static PopupData Combine(std::span<const PopupData> popups);

    std::string Prefix;
    int Income;
};

}  // namespace game

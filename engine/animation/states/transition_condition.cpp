/*
 * Parses a text of tests joined by " and " once, in the constructor, so that later checks compare
 * numbers and look up no names. Each test keeps an index into the parameter list, so the list
 * passed later must have the same order. Checking changes nothing; resetting triggers is a
 * separate call, which does not itself check that the condition holds.
 */
#include "engine/animation/states/transition_condition.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/base/failure.h"

namespace engine {
namespace {

/// Cuts off and returns what comes before the first `separator`, or everything.
std::string_view TakeUntil(std::string_view& text, std::string_view separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    // Without a separator, `taken` is the whole text, and the cap keeps the removal from running
    // past its end.
    text.remove_prefix(std::min(taken.size() + separator.size(), text.size()));
    return taken;
}

}  // namespace

TransitionCondition::TransitionCondition(std::string_view text, const AnimatorParameters& parameters) {
    while (!text.empty()) _tests.push_back(ParseTest(TakeUntil(text, " and "), parameters));
}

TransitionCondition::Test TransitionCondition::ParseTest(std::string_view text, const AnimatorParameters& parameters) {
    // In the order of `Comparison`, as the position found is cast to it: "<" is at 2, which is
    // `Less`.
    constexpr std::array<std::string_view, 4> kSigns{"==", "!=", "<", ">"};
    std::string_view rest = text;
    const bool negated = rest.starts_with("not ");
    if (negated) TakeUntil(rest, " ");

    const std::string_view name = TakeUntil(rest, " ");
    const int parameter = FindParameter(parameters, AnimatorParameterId(name));
    if (parameter < 0) throw ArgumentFailure("The condition '{}' names '{}', which is no parameter", text, name);
    // The value stays 0 here, so "Dead" means != 0 and "not Dead" means == 0.
    Test test{static_cast<size_t>(parameter), negated ? Comparison::Equal : Comparison::NotEqual};
    if (rest.empty()) return test;

    const auto sign = std::ranges::find(kSigns, TakeUntil(rest, " "));
    const auto [end, error] = std::from_chars(rest.begin(), rest.end(), test.value);
    // This also rejects "not Speed > 1", a sign without a number, and trailing text as in "1x".
    if (negated || sign == kSigns.end() || error != std::errc() || end != rest.end()) {
        throw ArgumentFailure("The condition '{}' is not 'Name', 'not Name' or 'Name > 1' with ==, !=, < or >", text);
    }
    test.comparison = static_cast<Comparison>(sign - kSigns.begin());
    return test;
}

bool TransitionCondition::Holds(const AnimatorParameters& parameters) const {
    // With no tests this is true.
    return std::ranges::all_of(_tests, [&](const Test& test) {
        const double value = parameters[test.parameter].value;
        switch (test.comparison) {
            case Comparison::Equal: return value == test.value;
            case Comparison::NotEqual: return value != test.value;
            case Comparison::Less: return value < test.value;
            case Comparison::Greater: break;
        }
        return value > test.value;
    });
}

void TransitionCondition::ConsumeTriggers(AnimatorParameters& parameters) const {
    for (const Test& test : _tests) {
        AnimatorParameter& parameter = parameters[test.parameter];
        if (parameter.type == AnimatorParameterType::Trigger) parameter.value = 0;
    }
}

}  // namespace engine

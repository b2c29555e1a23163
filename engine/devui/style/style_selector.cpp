/*
 * Parses a selector into steps, outermost first, and matches them backwards: the last must fit the
 * element itself, the earlier ones its ancestors. `ReadValue` does the parsing for content and
 * reports a bad text at its node.
 */
#include "engine/devui/style/style_selector.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "engine/base/failure.h"
#include "engine/devui/elements/element.h"
#include "engine/types/data_node.h"

namespace engine {

StyleSelector::StyleSelector(std::string_view text) {
    std::istringstream words{std::string(text)};
    bool direct = false;
    for (std::string word; words >> word;) {
        // A ">" that comes first or follows another goes to `ParseStep` instead, which rejects it.
        if (word == ">" && !direct && !_steps.empty()) {
            direct = true;
        } else {
            _steps.push_back(ParseStep(word));
            _steps.back().isDirectChild = std::exchange(direct, false);
        }
    }
    if (direct || _steps.empty()) throw ArgumentFailure("The selector \"{}\" is not complete", text);
}

StyleSelector::Step StyleSelector::ParseStep(std::string_view word) {
    Step step;
    for (std::string_view rest = word; !rest.empty();) {
        // Searching from 1 skips the part's own sign, so ".tab.selected" gives ".tab" and then
        // ".selected". As ">" also ends a part, ".a>.b" without spaces is refused.
        const std::string_view part = rest.substr(0, rest.find_first_of(".#>", 1));
        if (part.size() < 2 || (part[0] != '.' && part[0] != '#')) {
            throw ArgumentFailure("\"{}\" in a selector is neither a .class nor a #name", word);
        }
        (part[0] == '#' ? step.name : step.classes.emplace_back()) = part.substr(1);
        rest.remove_prefix(part.size());
    }
    return step;
}

bool StyleSelector::Matches(const Element& element) const {
    // Without steps, `size() - 1` would wrap around.
    return !_steps.empty() && MatchesFrom(_steps.size() - 1, element);
}

bool StyleSelector::MatchesFrom(size_t index, const Element& element) const {
    const Step& step = _steps[index];
    if (!step.name.empty() && step.name != element.Name()) return false;
    if (!std::ranges::all_of(step.classes, [&](const std::string& name) { return element.HasClass(name); })) {
        return false;
    }
    if (index == 0) return true;
    // A failed ancestor does not end the search. For ".a > .b .c", if the nearest .b has no .a as
    // its parent, a .b further up is tried.
    for (const Element* above = element.Parent(); above; above = above->Parent()) {
        if (MatchesFrom(index - 1, *above)) return true;
        if (step.isDirectChild) break;
    }
    return false;
}

void ReadValue(StyleSelector& selector, const DataNode& node) {
    try {
        selector = StyleSelector(node.AsText());
    } catch (const ArgumentFailure& failure) {
        node.Fail(failure.what());
    }
}

}  // namespace engine

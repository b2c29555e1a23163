#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Element;
struct DataNode;

/// Picks elements by style class, name and place. ".tab" has that class and "#Clear" that name; joined, as in
/// ".tab.selected", all must hold. "A B" is a B somewhere below an A, and "A > B" one directly below.
class StyleSelector {
public:
    /// Matches nothing.
    StyleSelector() = default;
    /// Throws `ArgumentFailure` for a text that is no selector.
    explicit StyleSelector(std::string_view text);

    bool Matches(const Element& element) const;

private:
    /// What one element of the chain must be.
    struct Step {
        std::string name;
        std::vector<std::string> classes;
        bool isDirectChild = false;
    };

    static Step ParseStep(std::string_view word);
    bool MatchesFrom(size_t step, const Element& element) const;

    std::vector<Step> _steps;
};

void ReadValue(StyleSelector& selector, const DataNode& node);

}  // namespace engine

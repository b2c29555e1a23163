#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/states/animator_parameters.h"

namespace engine {

/// Tests of parameters that must all hold, such as "Attack and not Dead and Speed > 0.1".
class TransitionCondition {
public:
    TransitionCondition() = default;
    /// An `ArgumentFailure` when the text is malformed or names a parameter that is not among `parameters`.
    TransitionCondition(std::string_view text, const AnimatorParameters& parameters);

    bool IsEmpty() const { return _tests.empty(); }
    /// These take the list that the condition was made with, or a copy of it.
    bool Holds(const AnimatorParameters& parameters) const;
    void ConsumeTriggers(AnimatorParameters& parameters) const;

private:
    enum class Comparison { Equal, NotEqual, Less, Greater };

    struct Test {
        size_t parameter = 0;
        Comparison comparison = Comparison::NotEqual;
        float value = 0;
    };

    static Test ParseTest(std::string_view text, const AnimatorParameters& parameters);

    std::vector<Test> _tests;
};

}  // namespace engine

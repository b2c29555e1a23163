#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/math/vector.h"
#include "tests/playtest/playtest.h"

namespace playtest {

class Playthrough;

/// The words after a command's name. Whatever is missing or malformed is an `ArgumentFailure`.
class Arguments {
public:
    explicit Arguments(std::string_view text) : _rest(text) {}

    std::string Word();
    /// All that is left, blanks within it included.
    std::string Rest();
    int Integer(int min, int max);
    float Seconds();
    /// Two numbers from 0 to 1, from the bottom left.
    Vec2 ViewportPoint();

    bool NextIsNumber() const;
    bool AtEnd() const;

private:
    float Number(float min, float max);

    std::string_view _rest;
};

/// What one line of a script does. It fails by throwing.
using Step = std::function<void(Playthrough&)>;

/// Makes a command known. One line in its source file does it:
///
///     const Command kWait{"wait", &ReadWait};
///
/// The whole script is read before the game starts, so `read` only checks its arguments; the step does the work.
struct Command {
    using Reader = Step (*)(Arguments&);

    Command(std::string name, Reader read);

    /// Throws `ArgumentFailure`, listing the commands, for an unknown name.
    static Reader Find(const std::string& name);
};

}  // namespace playtest

#pragma once

#include <string>

#include "framework/framework.h"

namespace framework {

/// Turns the numbers of a dynamic text into text.
class NumbersFormatter {
public:
    virtual ~NumbersFormatter() = default;

    virtual std::string Format(double value, int maxDigitsAfterPoint) const {
        return FormatDefault(value, maxDigitsAfterPoint);
    }
    /// Halves go to the even neighbour; there are no group separators and no zeros at the end.
    static std::string FormatDefault(double value, int maxDigitsAfterPoint);
};

/// Shortens numbers from 10,000 up: "12.3K", "1,500K", "12.3M", "12.3B".
class BigNumbersFormatter : public NumbersFormatter {
public:
    std::string Format(double value, int maxDigitsAfterPoint) const override;
};

}  // namespace framework

/*
 * Tables of numbers and their expected texts, then texts and their expected numbers. Formatting
 * covers rounding, exponents, grouping and signs; parsing returns an empty optional unless the
 * whole text is a valid value in range.
 */
#include <cmath>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/base/text/number_format.h"
#include "engine/base/text/number_parse.h"

namespace engine {
namespace {

TEST(NumberText, Formats) {
    // Some entries sit on an edge. The double nearest 1.005 lies just below it, yet 1.01 is
    // expected, so rounding follows the decimal digits. A value that rounds to zero loses its
    // minus sign. Scaling 1e308 by a million to round it would overflow, so it must come back
    // unchanged.
    const std::pair<std::string, const char*> cases[] = {
        {FormatNumber(0.1f), "0.1"},
        {FormatNumber(1e6), "1000000"},
        {FormatNumber(1e15), "1E+15"},
        {FormatNumber(-2.5e-5), "-2.5E-05"},
        {FormatNumber(RoundHalfToEven(2.5)), "2"},
        {FormatNumber(RoundHalfToEven(3.5)), "4"},
        {FormatNumber(RoundHalfToEven(-0.2)), "0"},
        {FormatNumber(RoundHalfToEven(1234.5678, 2)), "1234.57"},
        {FormatNumber(RoundHalfToEven(1e308, 6)), "1E+308"},
        {FormatFixed(1.005, 2), "1.01"},
        {FormatFixed(-0.004, 2), "0.00"},
        {FormatFixed(-5e-324, 0), "0"},
        {FormatFixed(7, 3), "7.000"},
        {FormatTrimmed(12.345, 1), "12.3"},
        {FormatTrimmed(99.96, 1), "100"},
        {FormatGrouped(999.999999), "1,000"},
        {FormatGrouped(-123456.25, 1), "-123,456.3"},
        {FormatGrouped(-INFINITY), "-Infinity"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(NumberText, ParsesWholeTextsOnly) {
    EXPECT_EQ(ParseInt(" +42\n"), 42);
    EXPECT_EQ(ParseInt64("-3000000000"), -3000000000);
    EXPECT_EQ(ParseDouble("1E+15"), 1e15);
    EXPECT_EQ(ParseFloat("-.5"), -0.5f);
    EXPECT_EQ(ParseBool("TRUE"), true);
    EXPECT_EQ(ParseBool("yes"), std::nullopt);
    // The last text is a valid number but exceeds the int limit of 2147483647.
    for (const char* text : {"", "+", "+-1", "1.5", "1x", "3000000000"})
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    for (const char* text : {" ", "1,5", "nan", "inf", "1e99"}) EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
}

}  // namespace
}  // namespace engine

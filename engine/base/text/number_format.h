#pragma once

#include <string>

// Numbers as text, the same in every locale: a point before the decimals and commas between groups. Zero has no sign,
// and what is not finite is "NaN", "Infinity" or "-Infinity". The `Format` functions that round take halves away from
// zero, going by the number's shortest decimal text, so 0.25 with one decimal is 0.3.

namespace engine {

/// The shortest text that reads back as the same number: "2", "0.1", "1234.57". From 1e15 up and below 1e-4 it has an
/// exponent, as in "1E+15" and "2.5E-05".
std::string FormatNumber(double value);
std::string FormatNumber(float value);

/// Exactly `decimals` decimals: "1234.50".
std::string FormatFixed(double value, int decimals);
/// At most `maxDecimals` decimals, with no zeros at the end: "12.3", "10". With 1 this is the pattern "0.#".
std::string FormatTrimmed(double value, int maxDecimals);
/// Thousands set apart, and exactly `decimals` decimals: "1,500". With 0 this is the pattern "#,0".
std::string FormatGrouped(double value, int decimals = 0);

/// Rounds to 0..15 decimals; halves go to the even neighbour.
double RoundHalfToEven(double value, int decimals = 0);

}  // namespace engine

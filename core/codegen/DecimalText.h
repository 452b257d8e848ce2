#pragma once
// Reading decimal numbers written with "." whatever the regional settings:
// optional sign, digits with an optional decimal point, optional exponent.
// Never "inf" or "nan", never a value that does not fit a double.

#include <optional>
#include <string_view>

namespace vordex {

// The whole text must be such a number (the safety height of ^ZMAG).
std::optional<double> parseDecimal(std::string_view text);

// The number the text begins with, after optional leading blanks; what
// follows it is ignored. Nothing when the text does not begin with a number
// (drawing values, which then count as 0).
// `decimals`, when given, receives the number of digits after the point, or
// -1 when the number has an exponent or more than 15 digits.
std::optional<double> parseLeadingDecimal(std::string_view text, int* decimals = nullptr);

} // namespace vordex

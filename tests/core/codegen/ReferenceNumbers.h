#pragma once
// Slow, plain implementations of the number rules of code generation, kept
// to check the fast ones in the core against: the NC number text
// (extended-precision product, ties to even, at most 15 significant digits)
// and the leading decimal of a drawing value.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vordex::test {

// The text formatNcNumber must give, built digit string by digit string.
std::string referenceNcNumber(double value, std::int32_t factor, int decimals);

// The value and decimal count parseLeadingDecimal must give, every number
// read by std::from_chars.
std::optional<double> referenceLeadingDecimal(std::string_view text, int* decimals);

} // namespace vordex::test

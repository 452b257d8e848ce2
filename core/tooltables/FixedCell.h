#pragma once
// Numbers of the tool tables: fixed decimals, "." whatever the locale.

#include <string>

namespace vordex {

// The value with exactly `decimals` places (halves away from zero, as the
// calculator rounds), right-aligned in `width` characters; a longer number
// widens the cell. A value that rounds to zero has no sign. Beyond 18 whole
// digits the calculator's exponent form is used instead of a digit run.
std::string fixedCell(double value, int width, int decimals);

} // namespace vordex
